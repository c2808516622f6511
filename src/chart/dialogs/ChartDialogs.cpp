// The installed dialogs, the sheet's page list and the checks that precede an export.
#include "chart/dialogs/ChartDialogs.h"

#include "chart/ChartState.h"
#include "chart/Diagnostics.h"

namespace qg {
namespace {

// Keeps one table of dialog factories, decides which pages the sheet holds, picks the help topic
// and checks export sizes. Installing copies the table into g_dialogs, whose factories start out
// null, so it has to happen before a launch.
constexpr WORD kGraphTopic = 10;
constexpr WORD kScientificTopic = 130;
constexpr WORD kPieTopic = 220;
constexpr WORD k3DTopic = 400;

constexpr float kMinExportAspect = 0.333F;
constexpr float kMaxExportAspect = 10.0F;

ChartDialogs g_dialogs;

}  // namespace

void InstallChartDialogs(const ChartDialogs& dialogs) {
    g_dialogs = dialogs;
}

const ChartDialogs& InstalledChartDialogs() {
    return g_dialogs;
}

std::vector<int> SheetPages(const ChartState& state, const PageOffer& offer) {
    const PageSwitches& allowed = state.dialogs.pages;
    // The order here is the order of the result. General, font, colour and style depend on the
    // host's switch alone; the other four also need the chart kind's offer.
    const std::pair<int, bool> candidates[] = {
        {QGP_nALLOWGENERALPAGE, allowed.general},
        {QGP_nALLOWPLOTPAGE, allowed.plot && offer.plot},
        {QGP_nALLOWSUBSETSPAGE, allowed.subsets && offer.subsets},
        {QGP_nALLOWPOINTSPAGE, allowed.points && offer.points},
        {QGP_nALLOWAXISPAGE, allowed.axis && offer.axis},
        {QGP_nALLOWFONTPAGE, allowed.font},
        {QGP_nALLOWCOLORPAGE, allowed.color},
        {QGP_nALLOWSTYLEPAGE, allowed.style},
    };
    std::vector<int> pages;
    for (const auto& [page, present] : candidates) {
        if (present) {
            pages.push_back(page);
        }
    }
    return pages;
}

WORD ChartHelpContext(int objectType) {
    switch (objectType) {
        case QGO_SGRAPH:
        case QGO_PGRAPH:
            return kScientificTopic;
        case QGO_PIECHART:
            return kPieTopic;
        case QGO_SGRAPH3D:
            return k3DTopic;
        default:
            return kGraphTopic;
    }
}

bool CheckExportAspect(int width, int height) {
    // A height of 0 counts as aspect 0, which fails without a division. The limits themselves
    // pass: 1000 by 100 gives 10 and is allowed, 300 by 1000 gives 0.3 and is not.
    const float aspect = height == 0 ? 0.0F : static_cast<float>(width) / static_cast<float>(height);
    if (aspect < kMinExportAspect || aspect > kMaxExportAspect) {
        Diagnose(QGERR_EXPORTASPECT);
        return false;
    }
    return true;
}

// Sides of opposite signs make a negative aspect. Two negative sides make a sound aspect of a size that no
// device shows.
bool CheckExportSize(int width, int height) {
    // Tested first, so that a zero side is reported as a bad dimension and not as a bad aspect.
    if (width == 0 || height == 0) {
        Diagnose(QGERR_EXPORTDIMENSION);
        return false;
    }
    if (!CheckExportAspect(width, height)) {
        return false;
    }
    // An aspect that passed is positive, so both sides share a sign and testing the height covers
    // the width.
    if (height < 0) {
        Diagnose(QGERR_EXPORTDIMENSION);
        return false;
    }
    return true;
}

}  // namespace qg
