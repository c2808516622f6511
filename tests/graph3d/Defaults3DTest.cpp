// What a new 3-D graph holds before the host sets anything.
#include <gmock/gmock.h>

#include "support/Chart.h"

namespace qg::test {
namespace {

// Compares the properties of a newly constructed chart with tables of expected values. One table
// serves the settings read as int and one those read as double; the floats, the axis titles and
// the cells of the subset colours follow singly. The expectations do not stop the test, so one run
// reports every default that differs. A new setting belongs in the table whose getter fits its
// type.
TEST(Defaults3D, EverySettingStartsAtItsDefault) {
    // Build is not called before the values are read, because a build writes computed limits and
    // powers of ten into some of these same properties and corrects others.
    const Chart chart(QGO_SGRAPH3D);
    // Colours stand among the integers because Get returns them as int too; a colour with all its
    // bits set therefore reads as -1.
    const std::pair<UINT, int> ints[] = {
        {QGP_nOBJECTTYPE, QGO_SGRAPH3D},
        {QGP_nSUBSETS, 10},
        {QGP_nPOINTS, 10},
        {QGP_nALLOWCUSTOMIZATION, 1},
        {QGP_nLEGENDLOCATION, 0},
        {QGP_nDOUBLEXDATA, 0},
        {QGP_nDOUBLEYDATA, 0},
        {QGP_nDOUBLEZDATA, 0},
        {QGP_nAPPENDATEND, 1},
        {QGP_nCOMPARISONSUBSETS, 0},
        {QGP_nPOLYMODE, QGPLY_NONE},
        {QGP_nSURFACESKIRT, 0},
        {QGP_nPLOTOPTION, 0},  // the bars' base at zero
        {QGP_nDEGREEOFROTATION, 0},
        {QGP_nVIEWINGHEIGHT, 0},
        {QGP_nHORZSCROLLBAR, 1},
        {QGP_nVERTSCROLLBAR, 1},
        {QGP_nROTATIONANIMATION, 0},
        {QGP_nALLOWROTATIONANIMATION, 1},
        {QGP_nANIMATIONINTERVAL, 200},
        {QGP_nROTATIONINCREMENT, 2},
        {QGP_nROTATIONDETAIL, QGRD_WIREFRAME},
        {QGP_nSHOWBOUNDINGBOX, QGBB_WHILEROTATING},
        {QGP_nSHOWROTATIONANGLE, 1},
        {QGP_nIMAGEOPTION3D, 0},  // freeing the caches while animating
        {QGP_nPLOTTINGMETHOD, 0},
        {QGP_nUSERPLOTTINGMETHOD, 0},
        {QGP_nCOMPARISONPLOTTINGMETHOD, 0},
        {QGP_nUSERCOMPARISONPLOTTINGMETHOD, 0},
        {QGP_nINCLUDEDATALABELS, 0},
        {QGP_nUSERINCLUDEDATALABELS, 0},
        {QGP_nALLOWDATALABELS, 0},
        {QGP_nALLOWPLOTTINGMETHODS, 1},
        {QGP_nALLOWWIREFRAME, 1},
        {QGP_nALLOWSURFACE, 1},
        {QGP_nALLOWSURFACESHADING, 1},
        {QGP_nALLOWSURFACECONTOUR, 1},
        {QGP_nALLOWPIXELS, 1},
        {QGP_nALLOWPOINT, 1},
        {QGP_nALLOWLINE, 1},
        {QGP_nALLOWPOINTSPLUSLINE, 1},
        {QGP_nSHADINGSTYLE, QGSS_COLOR},
        {QGP_nSHADINGMESHLINES, 0},
        {QGP_nCONTOURNOMESHLINES, 0},
        {QGP_dwOUTLINECOLOR, -1},
        {QGP_nPOINTSIZE, 0},
        {QGP_nDATALINEWIDTH, 1},
        {QGP_nPOINTSKIPTOLERANCE, 3},
        {QGP_nDATASHADOWDEPTH, 8},
        {QGP_dwXZAXISPLANECOLOR, 1},
        {QGP_dwYAXISPLANECOLOR, 1},
        {QGP_nCONTOUR2D, QGCT_OFF},
        {QGP_nALLOW2DCONTOUR, 1},
        {QGP_nSHOWCONTOURLEGEND, 1},
        {QGP_nAXISNUMBERSWITCH, 0},  // contours from the minimum
        {QGP_nMANUALCONTOURSCALECONTROL, 0},
        {QGP_nCLAMPMARGIN, 10010},
        {QGP_nSHOWXAXIS, 0},
        {QGP_nSHOWYAXIS, 0},
        {QGP_nSHOWZAXIS, 0},
        {QGP_nEXTENDXTICKS, 0},
        {QGP_nEXTENDYTICKS, 0},
        {QGP_nZAXISOPTION, 0},  // the Z ticks extended
        {QGP_dwXAXISCOLOR, 1},
        {QGP_dwYAXISCOLOR, 1},
        {QGP_dwZAXISCOLOR, 1},
        {QGP_nINVERTEDXAXIS, 0},
        {QGP_nNEGATEYNUMBERS, 0},
        {QGP_nINVERTEDZAXIS, 0},
        {QGP_nMANUALSCALECONTROLX, 0},
        {QGP_nMANUALSCALECONTROLY, 0},
        {QGP_nMANUALSCALECONTROLZ, 0},
        {QGP_nMANUALXAXISGRID, 0},
        {QGP_nMANUALYAXISGRID, 0},
        {QGP_nMANUALZAXISGRID, 0},
        {QGP_nMANUALXPOWEROFTEN, 0},
        {QGP_nMANUALYPOWEROFTEN, 0},
        {QGP_nMANUALZPOWEROFTEN, 0},
        {QGP_nXPOWEROFTEN, 0},
        {QGP_nYPOWEROFTEN, 0},
        {QGP_nZPOWEROFTEN, 0},
        {QGP_nAUTOPOWEROFTEN, 1},
        {QGP_nXRANGEMARGIN, 5},
        {QGP_nCUSTOMGRIDNUMBERSX, 0},
        {QGP_nCUSTOMGRIDNUMBERS, 0},
        {QGP_nZAXISSWITCH, 0},  // the Z numbers asked of the host
        {QGP_nGRIDSTYLE, 0},
        {QGP_nGRIDLINECONTROL, QGGL_BOTH},
        {QGP_nUSERGRIDLINECONTROL, QGGL_BOTH},
        {QGP_nSHOWXAXISANNOTATIONS, 0},
        {QGP_nSHOWYAXISANNOTATIONS, 0},
        {QGP_nSHOWZAXISANNOTATIONS, 0},
        {QGP_nAXISANNOTATIONTEXTSIZE, 100},
        {QGP_nSIMPLEANNOTATIONS, 0},  // simple annotations
    };
    // The property's number is streamed into the message, since the expression chart.Get(id) alone
    // would not tell which entry failed.
    for (const auto& [id, value] : ints) {
        EXPECT_EQ(chart.Get(id), value) << id;
    }
    // The limits of 0 and 10 are only starting values. The scale controls above are 0, so the
    // limits are automatic and a build replaces these numbers by those it takes from the data.
    const std::pair<UINT, double> doubles[] = {
        {QGP_dNULLDATAVALUE, 0.0},    {QGP_dNULLDATAVALUEX, 0.0},
        {QGP_dNULLDATAVALUEZ, 0.0},   {QGP_dMANUALCONTOURINTERVAL, 0.0},
        {QGP_dMANUALCONTOURMIN, 1.0}, {QGP_dMANUALCONTOURMAX, 100.0},
        {QGP_dMANUALMINX, 0.0},       {QGP_dMANUALMINY, 0.0},
        {QGP_dMANUALMINZ, 0.0},       {QGP_dMANUALMAXX, 10.0},
        {QGP_dMANUALMAXY, 10.0},      {QGP_dMANUALMAXZ, 10.0},
        {QGP_dMANUALXAXISLINE, 1.0},  {QGP_dMANUALYAXISLINE, 1.0},
        {QGP_dMANUALZAXISLINE, 1.0},  {QGP_dMANUALXAXISTICK, 1.0},
        {QGP_dMANUALYAXISTICK, 1.0},  {QGP_dMANUALZSPACING, 1.0},
    };
    // Exact comparison works here, because 0, 1, 10 and 100 have exact binary forms.
    for (const auto& [id, value] : doubles) {
        EXPECT_EQ(chart.GetDouble(id), value) << id;
    }
    // These two are stored as float and need the getter of that type. 0.8 has no exact binary
    // form, so the comparison allows a few units in the last place. The depth of -25 is also the
    // constant in the distance that Cube3DTest::Place computes.
    EXPECT_FLOAT_EQ(chart.GetValue<float>(QGP_fPERSPECTIVEDEPTH), -25.0F);
    EXPECT_FLOAT_EQ(chart.GetValue<float>(QGP_fLEGENDSCALE), 0.8F);
    EXPECT_EQ(chart.GetText(QGP_szXAXISLABEL), "X Axis");
    EXPECT_EQ(chart.GetText(QGP_szYAXISLABEL), "Y Axis");
    EXPECT_EQ(chart.GetText(QGP_szZAXISLABEL), "Z Axis");
    for (const int cell : {QGCELL_WIREFRAMECOLOR, QGCELL_SURFACECOLOR, QGCELL_PIXELCOLOR}) {
        // Declared inside the loop, so that each cell starts from 0 and cannot pass with the
        // colour that the cell before it left behind.
        COLORREF color = 0;
        // The call succeeds although no subset colour has been set: a cell without a value of its
        // own reports QGCOLOR_AUTO.
        EXPECT_EQ(QGvgetcell(chart, QGP_dwaSUBSETCOLORS, cell, &color), 1);
        EXPECT_EQ(color, QGCOLOR_AUTO) << cell;
    }
}

}  // namespace
}  // namespace qg::test
