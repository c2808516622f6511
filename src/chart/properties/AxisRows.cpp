// The rows of the axes that the x/y graphs and the 3-D graph both have, each in records of its own.
#include "chart/properties/Sections.h"

namespace qg {

Property XAxisProperty(AxisSettings& axis, UINT id) {
    switch (id) {
        case QGP_szXAXISLABEL: return Text{axis.title, kMaxAxisTitleLength};
        case QGP_nSHOWXAXIS: return axis.style;
        case QGP_dwXAXISCOLOR: return axis.color;
        case QGP_nXAXISSCALECONTROL: return axis.scaleControl;
        case QGP_nMANUALSCALECONTROLX: return axis.manualControl;
        case QGP_dMANUALMINX: return axis.manual.min;
        case QGP_dMANUALMAXX: return axis.manual.max;
        case QGP_nMANUALXAXISGRID: return axis.manualGrid;
        case QGP_dMANUALXAXISLINE: return axis.manualLine;
        case QGP_dMANUALXAXISTICK: return axis.manualTick;
        case QGP_nXAXISTICKMARKS: return axis.tickMarks;
        case QGP_nEXTENDXTICKS: return axis.extendTicks;
        case QGP_nMANUALXPOWEROFTEN: return axis.manualPowerOfTen;
        case QGP_nXPOWEROFTEN: return axis.powerOfTen;
        case QGP_nINVERTEDXAXIS: return axis.inverted;
        case QGP_szXNUMBERTEXT: return Text{axis.numberTemplate, kMaxShortTextLength};
        case QGP_nCUSTOMGRIDNUMBERSX: return axis.customNumbers;
        default: return {};
    }
}

// The title is not here: the kinds differ in its length.
Property YAxisProperty(AxisSettings& axis, UINT id) {
    switch (id) {
        case QGP_nSHOWYAXIS: return axis.style;
        case QGP_dwYAXISCOLOR: return axis.color;
        case QGP_nYAXISSCALECONTROL: return axis.scaleControl;
        case QGP_nMANUALSCALECONTROLY: return axis.manualControl;
        case QGP_dMANUALMINY: return axis.manual.min;
        case QGP_dMANUALMAXY: return axis.manual.max;
        case QGP_nMANUALYAXISGRID: return axis.manualGrid;
        case QGP_dMANUALYAXISLINE: return axis.manualLine;
        case QGP_dMANUALYAXISTICK: return axis.manualTick;
        case QGP_nYAXISTICKMARKS: return axis.tickMarks;
        case QGP_nEXTENDYTICKS: return axis.extendTicks;
        case QGP_nMANUALYPOWEROFTEN: return axis.manualPowerOfTen;
        case QGP_nYPOWEROFTEN: return axis.powerOfTen;
        case QGP_nNEGATEYNUMBERS: return axis.inverted;
        case QGP_szYNUMBERTEXT: return Text{axis.numberTemplate, kMaxShortTextLength};
        case QGP_nCUSTOMGRIDNUMBERS: return axis.customNumbers;
        case QGP_nDECADEGRIDY: return axis.fractionalNumbers;
        case QGP_nYSCALEPERCENT: return axis.scalePercent;
        case QGP_nYSCALEOFFSET: return axis.scaleOffset;
        default: return {};
    }
}

Property ZRangeProperty(AxisSettings& axis, UINT id) {
    switch (id) {
        case QGP_nMANUALSCALECONTROLZ: return axis.manualControl;
        case QGP_dMANUALMINZ: return axis.manual.min;
        case QGP_dMANUALMAXZ: return axis.manual.max;
        default: return {};
    }
}

Property AxisAnnotationProperty(AxisAnnotations& x, AxisAnnotations& y, UINT id) {
    switch (id) {
        case QGP_daXAXISANNOTATION: return List(x.values, kAnnotationCells);
        case QGP_naXAXISANNOTATIONTYPE: return List(x.types, kAnnotationCells);
        case QGP_dwaXAXISANNOTATIONCOLOR: return List(x.colors, kAnnotationCells);
        case QGP_szaXAXISANNOTATIONTEXT: return List(x.texts, kAnnotationCells);
        case QGP_nSHOWXAXISANNOTATIONS: return x.show;
        case QGP_nALLOWXAXISANNOTATIONHOTSPOTS: return x.allowHotSpots;
        case QGP_daYAXISANNOTATION: return List(y.values, kAnnotationCells);
        case QGP_naYAXISANNOTATIONTYPE: return List(y.types, kAnnotationCells);
        case QGP_dwaYAXISANNOTATIONCOLOR: return List(y.colors, kAnnotationCells);
        case QGP_szaYAXISANNOTATIONTEXT: return List(y.texts, kAnnotationCells);
        case QGP_nSHOWYAXISANNOTATIONS: return y.show;
        case QGP_nALLOWYAXISANNOTATIONHOTSPOTS: return y.allowHotSpots;
        default: return {};
    }
}

}  // namespace qg
