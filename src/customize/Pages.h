// Makes the pages of the customisation sheet.
#pragma once

#include <memory>

#include "customize/PropPage.h"

namespace qg {

class BaseGrph;
class PieChart;
class SGraph3D;

using PagePtr = std::shared_ptr<CPropPage>;

// The help topic of the General, Plot, Subsets and Points pages as a whole, on every x/y graph.
inline constexpr WORD kXyPageTopic = 10;

// The page that one of the chart's CustomizePages stands for.
PagePtr MakePage(RBaseEnt& chart, int pageSwitch);

PagePtr MakeGeneralPage(BaseGrph& graph);
PagePtr MakePlotPage(BaseGrph& graph);
PagePtr MakeSubsetsPage(BaseGrph& graph);
PagePtr MakePointsPage(BaseGrph& graph);
PagePtr MakeAxisPage(BaseGrph& graph);

PagePtr MakeGeneralPage(PieChart& pie);
PagePtr MakePlotPage(PieChart& pie);  // Slices

PagePtr MakeGeneralPage(SGraph3D& graph);
PagePtr MakePlotPage(SGraph3D& graph);  // More

PagePtr MakeFontPage(RBaseEnt& chart);
PagePtr MakeColorPage(RBaseEnt& chart);
PagePtr MakeStylePage(RBaseEnt& chart);

}  // namespace qg
