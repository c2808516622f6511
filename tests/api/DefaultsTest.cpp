// What a new chart of each kind holds before the host sets anything.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "support/Chart.h"

namespace qg::test {
namespace {

// Pins down the state of a freshly created chart, so that a changed default shows up as a failed
// row. Tables pair a property id with the value expected, and the tests walk them for the chart
// kinds concerned, passing over ids that QGValidateProperty refuses for a kind. The numeric table
// serves three tests: once for new charts, once for tables after the first, and once for the
// further Y axes. Per-axis and per-table properties are reached by first setting the working axis
// or working table, which then stays set on that chart. The last tests write values as well, to
// show that axes don't share their settings.
struct Default {
    UINT id;
    // Colours are compared as int too, so a colour with all 32 bits set is written as -1, as in
    // the QGP_dwHATCHBACKCOLOR row.
    int value;
    // The tests compare this with the chart's kind directly, so using 0 for "none" relies on no
    // kind having the number 0. A row has room for one exception; a property with two differing
    // kinds would need another form.
    int otherKind;  // 0, or a kind whose value differs
    // Read only when otherKind matches the chart. In the QGP_nSUBSETS row the 3-D graph must hold
    // 10 and the other kinds 1; where otherKind is 0, this number plays no part.
    int otherValue;
    // Needed besides QGValidateProperty, which may accept an id for a kind that the row should not
    // be checked against. The three polar rows are the ones that use it.
    int onlyKind;  // 0, or the one kind that uses the property
};

// Per-axis and per-table values are those of axis 0 and table 0.
const Default kNumericDefaults[] = {
    {QGP_nSCROLLCODE, 0, 0, 0, 0},
    {QGP_nSCROLLPOSITION, 0, 0, 0, 0},
    {QGP_nEXPORTFORMAT, 0, 0, 0, 0},
    {QGP_nEXPORTDESTINATION, 0, 0, 0, 0},
    {QGP_nEXPORTUNITS, 0, 0, 0, 0},
    {QGP_nSUBSETS, 1, QGO_SGRAPH3D, 10, 0},
    {QGP_nPOINTS, 4, QGO_SGRAPH3D, 10, 0},
    {QGP_nMONOWITHSYMBOLS, 0, 0, 0, 0},
    {QGP_nPRINTORIENTATION, 1, 0, 0, 0},
    {QGP_nMEMORYBUFFERING, 0, 0, 0, 0},
    {QGP_nDIALOGSETTING, 1, 0, 0, 0},
    {QGP_nALLOWCUSTOMIZATION, 1, 0, 0, 0},
    {QGP_nALLOWEXPORTING, 1, 0, 0, 0},
    {QGP_nALLOWMAXIMIZATION, 1, 0, 0, 0},
    {QGP_nALLOWPOPUPMENU, 1, 0, 0, 0},
    {QGP_nALLOWUSERINTERFACE, 1, 0, 0, 0},
    {QGP_nPAGEWIDTH, 800, 0, 0, 0},
    {QGP_nPAGEHEIGHT, 620, 0, 0, 0},
    {QGP_nCHANGEDBYUSER, 0, 0, 0, 0},
    {QGP_nMODALDIALOG, 0, 0, 0, 0},
    {QGP_nUSEUSERSETTINGS, 0, 0, 0, 0},
    {QGP_nVIEWINGSTYLE, 0, 0, 0, 0},
    {QGP_nUSERVIEWINGSTYLE, 0, 0, 0, 0},
    {QGP_nDATASHADOWS, 1, QGO_PGRAPH, 0, 0},
    {QGP_nUSERDATASHADOWS, 1, QGO_PGRAPH, 0, 0},
    {QGP_dwMONODESKFORECOLOR, 0xFFFFFF, 0, 0, 0},
    {QGP_dwMONODESKBACKCOLOR, 0x000000, 0, 0, 0},
    {QGP_dwMONOSHADOWCOLOR, 0x808080, 0, 0, 0},
    {QGP_dwMONOGRAPHFORECOLOR, 0x000000, 0, 0, 0},
    {QGP_dwMONOGRAPHBACKCOLOR, 0xFFFFFF, 0, 0, 0},
    {QGP_dwMONOTABLEFORECOLOR, 0x000000, 0, 0, 0},
    {QGP_dwMONOTABLEBACKCOLOR, 0xFFFFFF, 0, 0, 0},
    {QGP_dwUSERMONODESKFORECOLOR, 0xFFFFFF, 0, 0, 0},
    {QGP_dwUSERMONODESKBACKCOLOR, 0x000000, 0, 0, 0},
    {QGP_dwUSERMONOSHADOWCOLOR, 0x808080, 0, 0, 0},
    {QGP_dwUSERMONOGRAPHFORECOLOR, 0x000000, 0, 0, 0},
    {QGP_dwUSERMONOGRAPHBACKCOLOR, 0xFFFFFF, 0, 0, 0},
    {QGP_dwUSERMONOTABLEFORECOLOR, 0x000000, 0, 0, 0},
    {QGP_dwUSERMONOTABLEBACKCOLOR, 0xFFFFFF, 0, 0, 0},
    {QGP_dwDESKFORECOLOR, 0xFFFFFF, 0, 0, 0},
    {QGP_nANGLEINDEX, 35, 0, 0, 0},
    {QGP_nBUTTONDOWNHOTSPOT, 0, 0, 0, 0},
    {QGP_dwDESKBACKCOLOR, 0x000000, 0, 0, 0},
    {QGP_dwSHADOWCOLOR, 0x808080, 0, 0, 0},
    {QGP_dwGRAPHFORECOLOR, 0x000000, 0, 0, 0},
    {QGP_dwGRAPHBACKCOLOR, 0xFFFFFF, 0, 0, 0},
    {QGP_dwTABLEFORECOLOR, 0x000000, 0, 0, 0},
    {QGP_dwTABLEBACKCOLOR, 0xFFFFFF, 0, 0, 0},
    {QGP_dwUSERDESKFORECOLOR, 0xFFFFFF, 0, 0, 0},
    {QGP_dwUSERDESKBACKCOLOR, 0x000000, 0, 0, 0},
    {QGP_dwUSERSHADOWCOLOR, 0x808080, 0, 0, 0},
    {QGP_dwUSERGRAPHFORECOLOR, 0x000000, 0, 0, 0},
    {QGP_dwUSERGRAPHBACKCOLOR, 0xFFFFFF, 0, 0, 0},
    {QGP_dwUSERTABLEFORECOLOR, 0x000000, 0, 0, 0},
    {QGP_dwUSERTABLEBACKCOLOR, 0xFFFFFF, 0, 0, 0},
    {QGP_nDATAPRECISION, 3, 0, 0, 0},
    {QGP_nUSERDATAPRECISION, 3, 0, 0, 0},
    {QGP_nMAXDATAPRECISION, 3, 0, 0, 0},
    {QGP_nFONTSIZE, 1, 0, 0, 0},
    {QGP_nUSERFONTSIZE, 1, 0, 0, 0},
    {QGP_nMAINTITLEBOLD, 0, 0, 0, 0},
    {QGP_nMAINTITLEITALIC, 0, 0, 0, 0},
    {QGP_nMAINTITLEUNDERLINE, 0, 0, 0, 0},
    {QGP_nUSERMAINTITLEBOLD, 0, 0, 0, 0},
    {QGP_nUSERMAINTITLEITALIC, 0, 0, 0, 0},
    {QGP_nUSERMAINTITLEUNDERLINE, 0, 0, 0, 0},
    {QGP_nSUBTITLEBOLD, 0, 0, 0, 0},
    {QGP_nSUBTITLEITALIC, 0, 0, 0, 0},
    {QGP_nSUBTITLEUNDERLINE, 0, 0, 0, 0},
    {QGP_nUSERSUBTITLEBOLD, 0, 0, 0, 0},
    {QGP_nUSERSUBTITLEITALIC, 0, 0, 0, 0},
    {QGP_nUSERSUBTITLEUNDERLINE, 0, 0, 0, 0},
    {QGP_nLABELBOLD, 0, 0, 0, 0},
    {QGP_nLABELITALIC, 0, 0, 0, 0},
    {QGP_nLABELUNDERLINE, 0, 0, 0, 0},
    {QGP_nUSERLABELBOLD, 0, 0, 0, 0},
    {QGP_nUSERLABELITALIC, 0, 0, 0, 0},
    {QGP_nUSERLABELUNDERLINE, 0, 0, 0, 0},
    {QGP_nKEEPMEMORYBITMAP, 1, 0, 0, 0},
    {QGP_nMEMORYBITMAP, 0, 0, 0, 0},
    {QGP_nMEMORYDC, 0, 0, 0, 0},
    {QGP_nALLOWSUBSETHOTSPOTS, 0, 0, 0, 0},
    {QGP_nALLOWPOINTHOTSPOTS, 0, 0, 0, 0},
    {QGP_nAUTOREINITIALIZE, 1, 0, 0, 0},
    {QGP_nRESERVED2616, 0, 0, 0, 0},
    {QGP_nCURSORMODE, 0, 0, 0, 0},
    {QGP_nCURSORSUBSET, 0, 0, 0, 0},
    {QGP_nCURSORPOINT, 0, 0, 0, 0},
    {QGP_nCURSORPROMPTSTYLE, 2, 0, 0, 0},
    {QGP_nCURSORPROMPTTRACKING, 0, 0, 0, 0},
    {QGP_nMOUSECURSORCONTROL, 0, 0, 0, 0},
    {QGP_nALLOWANNOTATIONCONTROL, 0, 0, 0, 0},
    {QGP_nCURRENTSCROLLROW, 1, 0, 0, 0},
    {QGP_nDEBUGOUTPUT, 0, 0, 0, 0},
    {QGP_nSHOWFOCUSRECT, 0, 0, 0, 0},
    {QGP_nDATAORIENTATION, 1, 0, 0, 0},
    {QGP_nRESERVED2638, 0, 0, 0, 0},
    {QGP_nMENUVIEWINGSTYLE, 1, 0, 0, 0},
    {QGP_nMENUFONTSIZE, 1, 0, 0, 0},
    {QGP_nMENUDATAPRECISION, 1, 0, 0, 0},
    {QGP_nMENUDATASHADOWS, 1, 0, 0, 0},
    {QGP_nMENUSEPARATORS, 1, 0, 0, 0},
    {QGP_nMENUMAXIMIZE, 1, 0, 0, 0},
    {QGP_nMENUCUSTOMIZE, 1, 0, 0, 0},
    {QGP_nMENUEXPORTDIALOG, 1, 0, 0, 0},
    {QGP_nMENUHELP, 1, 0, 0, 0},
    {QGP_nMENUBORDERSTYLE, 1, 0, 0, 0},
    {QGP_nMENULEGEND, 1, QGO_PIECHART, 0, 0},
    {QGP_nMENULEGENDSTYLE, 0, 0, 0, 0},
    {QGP_nMENUTABLEANNOTATIONS, 0, 0, 0, 0},
    {QGP_nMENUMULTIAXISSTYLE, 0, 0, 0, 0},
    {QGP_nMENUFIXEDFONTS, 0, 0, 0, 0},
    {QGP_nSHOWTABLEANNOTATIONS, 1, 0, 0, 0},
    {QGP_nSHOWLEGEND, 1, 0, 0, 0},
    {QGP_nMENUQUICKSTYLE, 1, 0, 0, 0},
    {QGP_nQUICKSTYLE, 0, 0, 0, 0},
    {QGP_nMENUEXTENDYTICKS, 1, 0, 0, 0},
    {QGP_nMENUEXTENDXTICKS, 0, 0, 0, 0},
    {QGP_nLASTCUSTOMMENU, 0, 0, 0, 0},
    {QGP_nLASTCUSTOMMENUITEM, 0, 0, 0, 0},
    {QGP_nSTOPDRAWING, 0, 0, 0, 0},
    {QGP_nRESERVED2678, 0, 0, 0, 0},
    {QGP_nPIEDEPTHX, 50, 0, 0, 0},
    {QGP_nPIEDEPTHY, 50, 0, 0, 0},
    {QGP_nPIESHADINGDIVISOR, 1, 0, 0, 0},
    {QGP_nPIESHADINGSTEPS, 200, 0, 0, 0},
    {QGP_nPNGTRANSPARENT, 0, 0, 0, 0},
    {QGP_dwPNGTRANSPARENTCOLOR, 0xFFFFFF, 0, 0, 0},
    {QGP_nPNGINTERLACE, 1, 0, 0, 0},
    {QGP_nJPEGQUALITY, 75, 0, 0, 0},
    {QGP_dwDESKGRADIENTSTART, 0, 0, 0, 0},
    {QGP_dwDESKGRADIENTEND, 0, 0, 0, 0},
    {QGP_nDESKGRADIENTSTYLE, 0, 0, 0, 0},
    {QGP_nDESKBMPSTYLE, 0, 0, 0, 0},
    {QGP_dwGRAPHGRADIENTSTART, 0, 0, 0, 0},
    {QGP_dwGRAPHGRADIENTEND, 0, 0, 0, 0},
    {QGP_nGRAPHGRADIENTSTYLE, 0, 0, 0, 0},
    {QGP_nGRAPHBMPSTYLE, 0, 0, 0, 0},
    {QGP_dwTABLEGRADIENTSTART, 0, 0, 0, 0},
    {QGP_dwTABLEGRADIENTEND, 0, 0, 0, 0},
    {QGP_nTABLEGRADIENTSTYLE, 0, 0, 0, 0},
    {QGP_nTABLEBMPSTYLE, 0, 0, 0, 0},
    {QGP_nMENUBITMAPGRADIENT, 1, 0, 0, 0},
    {QGP_nBITMAPGRADIENTMODE, 0, 0, 0, 0},
    {QGP_nESCAPECLOSESPARENT, 0, 0, 0, 0},
    {QGP_nOPTION2705, 1, 0, 0, 0},
    {QGP_nIMAGECHANGED, 0, 0, 0, 0},
    {QGP_nUKEYCLEARSPARENT, 0, 0, 0, 0},
    {QGP_nHOSTWINDOW, 0, 0, 0, 0},
    {QGP_nPAINTING, 0, 0, 0, 0},
    {QGP_nNORMALCURSOR, 1, 0, 0, 0},
    {QGP_nZOOMCURSOR, 0, 0, 0, 0},
    {QGP_nHOTSPOTCURSOR, 0, 0, 0, 0},
    {QGP_nNOZOOMCURSOR, 0, 0, 0, 0},
    {QGP_nCUSTOMIZEHOSTSETTINGS, 1, 0, 0, 0},
    {QGP_nNOHELP, 0, 0, 0, 0},
    {QGP_nALLOWTITLEHOTSPOTS, 0, 0, 0, 0},
    {QGP_nALLOWMULTISUBTITLEHOTSPOTS, 0, 0, 0, 0},
    {QGP_nALLOWMULTIBOTTOMTITLEHOTSPOTS, 0, 0, 0, 0},
    {QGP_nCHARSET, 0, 0, 0, 0},
    {QGP_nRESERVED2928, 1, 0, 0, 0},
    {QGP_nALLOWGENERALPAGE, 1, 0, 0, 0},
    {QGP_nALLOWPLOTPAGE, 1, 0, 0, 0},
    {QGP_nALLOWFONTPAGE, 1, 0, 0, 0},
    {QGP_nALLOWCOLORPAGE, 1, 0, 0, 0},
    {QGP_nALLOWSTYLEPAGE, 1, 0, 0, 0},
    {QGP_nALLOWAXISPAGE, 1, 0, 0, 0},
    {QGP_nFIXEDFONTS, 0, 0, 0, 0},
    {QGP_nAXISRESIZECURSOR, 11, 0, 0, 0},
    {QGP_dwHATCHBACKCOLOR, -1, 0, 0, 0},
    {QGP_nSCALEDATABYPOWEROFTEN, 0, 0, 0, 0},
    {QGP_nBORDERSTYLE, 0, 0, 0, 0},
    {QGP_nNOCLIPPING, 0, QGO_PGRAPH, 1, 0},
    {QGP_nCUSTOMMENUDELIMITER, 124, 0, 0, 0},
    {QGP_nTAROWS, 0, 0, 0, 0},
    {QGP_nTACOLUMNS, 0, 0, 0, 0},
    {QGP_nTAHEADERROWS, 0, 0, 0, 0},
    {QGP_nTAHEADERCOLUMN, 0, 0, 0, 0},
    {QGP_nTAHEADERORIENTATION, 0, 0, 0, 0},
    {QGP_nTALOCATION, 0, 0, 0, 0},
    {QGP_nTABORDERSTYLE, 0, 0, 0, 0},
    {QGP_dwTABACKCOLOR, 1, 0, 0, 0},
    {QGP_dwTATEXTCOLOR, 1, 0, 0, 0},
    {QGP_nTATEXTSIZE, 100, 0, 0, 0},
    {QGP_nTADRAWPASS, 0, 0, 0, 0},
    {QGP_nTARESERVED, 0, 0, 0, 0},
    {QGP_nTASHOW, 0, 0, 0, 0},
    {QGP_nNOSYMBOLALIGN, 0, 0, 0, 0},
    {QGP_nSIMPLELINESAMPLES, 0, 0, 0, 0},
    {QGP_nSIMPLESYMBOLSAMPLES, 0, 0, 0, 0},
    {QGP_nLEGENDSTYLE, 0, 0, 0, 0},
    {QGP_nRESERVED2976, 0, 0, 0, 0},
    {QGP_nWORKINGTABLE, 0, 0, 0, 0},
    {QGP_nUSEMODALDIALOGS, 0, 0, 0, 0},
    {QGP_nDIALOGSTOPMOST, 0, 0, 0, 0},
    {QGP_nCLOSEDIALOGONDEACTIVATE, 0, 0, 0, 0},
    {QGP_nCUSTOMIZATIONRESULT, 0, 0, 0, 0},
    {QGP_nLEFTMARGIN, 0, 0, 0, 0},
    {QGP_nRIGHTMARGIN, 0, 0, 0, 0},
    {QGP_nTOPMARGIN, 0, 0, 0, 0},
    {QGP_nBOTTOMMARGIN, 0, 0, 0, 0},
    {QGP_nWORKINGAXIS, 0, 0, 0, 0},
    {QGP_nLOGOPTION, 1, 0, 0, 0},
    {QGP_nLIMITREGIONS, 0, 0, 0, 0},
    {QGP_nCOMPARISONPLOTTINGMETHOD, 0, 0, 0, 0},
    {QGP_nUSERCOMPARISONPLOTTINGMETHOD, 0, 0, 0, 0},
    {QGP_nDOUBLEXDATA, 0, 0, 0, 0},
    {QGP_nDOUBLEYDATA, 0, 0, 0, 0},
    {QGP_nDATETIMEMODE, 0, 0, 0, 0},
    {QGP_nHIGHLOWSTYLE, 0, 0, 0, 0},
    {QGP_nALLOWBAR, 1, QGO_PGRAPH, 0, 0},
    {QGP_nSWAPYAXES, 0, 0, 0, 0},
    {QGP_nSHOWYAXIS, 0, 0, 0, 0},
    {QGP_nSHOWRYAXIS, 0, 0, 0, 0},
    {QGP_nSHOWXAXIS, 0, 0, 0, 0},
    {QGP_nGRIDSTYLE, 0, 0, 0, 0},
    {QGP_nNEGATEYNUMBERS, 0, 0, 0, 0},
    {QGP_nNEGATERYNUMBERS, 0, 0, 0, 0},
    {QGP_nMANUALYPOWEROFTEN, 0, 0, 0, 0},
    {QGP_dwYAXISCOLOR, 1, 0, 0, 0},
    {QGP_dwRYAXISCOLOR, 1, 0, 0, 0},
    {QGP_dwXAXISCOLOR, 1, 0, 0, 0},
    {QGP_nYPOWEROFTEN, 0, 0, 0, 0},
    {QGP_nEXTENDYTICKS, 0, 0, 0, 0},
    {QGP_nEXTENDRYTICKS, 0, 0, 0, 0},
    {QGP_nYAXISSCALECONTROL, 1, 0, 0, 0},
    {QGP_nAXISSEPARATORLINEALT, 0, 0, 0, 0},
    {QGP_nANNOTATIONDRAGX, 0, 0, 0, 0},
    {QGP_nANNOTATIONDRAGY, 0, 0, 0, 0},
    {QGP_nMANUALSCALECONTROLY, 0, 0, 0, 0},
    {QGP_nAUTOPOWEROFTEN, 1, 0, 0, 0},
    {QGP_nAREAOPTION, 0, 0, 0, 0},
    {QGP_nHIGHLOWOPTION, 0, 0, 0, 0},
    {QGP_nXRANGEMARGIN, 5, 0, 0, 0},
    {QGP_nCLAMPMARGIN, 10010, 0, 0, 0},
    {QGP_nSEVERALAXES, 0, 0, 0, 0},
    {QGP_nLINESTYLEOPTION, 0, 0, 0, 0},
    {QGP_nALLOWSTEP, 0, 0, 0, 0},
    {QGP_nSCROLLINGVERTZOOM, 0, 0, 0, 0},
    {QGP_nSUBSETSTOGRAPH, 0, 0, 0, 0},
    {QGP_nUSERSUBSETSTOGRAPH, 0, 0, 0, 0},
    {QGP_nPERCENTOPTION, 0, 0, 0, 0},
    {QGP_nEXTENDXTICKS, 0, 0, 0, 0},
    {QGP_nEXTENDTXTICKS, 0, 0, 0, 0},
    {QGP_nPOINTSIZE, 0, 0, 0, 0},
    {QGP_nLEGENDLOCATION, 0, 0, 0, 0},
    {QGP_nTITLEOPTION, 0, 0, 0, 0},
    {QGP_nAXISNUMBEROPTION, 0, 0, 0, 0},
    {QGP_nPOLARSTORED, 0, 0, 0, 0},
    {QGP_nBESTFITFROMXMIN, 0, 0, 0, 0},
    {QGP_nSTOREDSETTING, 0, 0, 0, 0},
    {QGP_nPLOTTINGMETHOD, 0, 0, 0, 0},
    {QGP_nALLOWRIBBON, 0, 0, 0, 0},
    {QGP_nAXISNUMBERSWITCH, 0, 0, 0, 0},
    {QGP_nDECADEGRIDY, 0, 0, 0, 0},
    {QGP_nDECADEGRIDRY, 0, 0, 0, 0},
    {QGP_nUSERPLOTTINGMETHOD, 0, 0, 0, 0},
    {QGP_nDATEDATAINTERVAL, 0, 0, 0, 0},
    {QGP_nDATEPOINTSPERDAY, 0, 0, 0, 0},
    {QGP_nGRIDLINECONTROL, 0, 0, 0, 0},
    {QGP_nMINLOGLABELSPACING, 0, 0, 0, 0},
    {QGP_nMINIMUMPOINTSIZE, 0, 0, 0, 0},
    {QGP_nPOINTSKIPTOLERANCE, 3, 0, 0, 0},
    {QGP_nUSERGRIDLINECONTROL, 0, 0, 0, 0},
    {QGP_nYAXISTICKMARKS, 0, 0, 0, 0},
    {QGP_nRYAXISTICKMARKS, 0, 0, 0, 0},
    {QGP_nXAXISTICKMARKS, 0, 0, 0, 0},
    {QGP_nFIXEDBARWIDTHPIXELS, 16, 0, 0, 0},
    {QGP_nGRIDINFRONT, 0, QGO_PGRAPH, 1, 0},
    {QGP_nALLOWAXISRESIZE, 0, 0, 0, 0},
    {QGP_nDAYLIGHTSAVING, 0, 0, 0, 0},
    {QGP_nROTATEDYAXISNUMBERS, 0, 0, 0, 0},
    {QGP_nUSERGRIDINFRONT, 0, QGO_PGRAPH, 1, 0},
    {QGP_dwOUTLINECOLOR, -1, 0, 0, 0},
    {QGP_nCOMPARISONASNORMAL, 0, 0, 0, 0},
    {QGP_nYTITLESWITHNUMBERS, 0, 0, 0, 0},
    {QGP_nALLOWYAXISNUMBERHOTSPOTS, 0, 0, 0, 0},
    {QGP_nUSERCOMPARISONASNORMAL, 0, 0, 0, 0},
    {QGP_nSHIFTPOINTSYMBOLS, 0, 0, 0, 0},
    {QGP_nSHOWSECONDS, 0, 0, 0, 0},
    {QGP_nCOMPARISONSUBSETS, 0, 0, 0, 0},
    {QGP_nHOURLABELRULEA, 0, 0, 0, 0},
    {QGP_nHOURLABELRULEB, 0, 0, 0, 0},
    {QGP_nDAYLABELTYPE, 0, 0, 0, 0},
    {QGP_nMONTHLABELTYPE, 0, 0, 0, 0},
    {QGP_nYEARLABELTYPE, 0, 0, 0, 0},
    {QGP_nEVENPENWIDTHS, 0, 0, 0, 0},
    {QGP_nFIXEDBARWIDTH, 0, 0, 0, 0},
    {QGP_nYSCALEPERCENT, 0, 0, 0, 0},
    {QGP_nYSCALEOFFSET, 0, 0, 0, 0},
    {QGP_nRYSCALEPERCENT, 0, 0, 0, 0},
    {QGP_nRYSCALEOFFSET, 0, 0, 0, 0},
    {QGP_nKEEPSUBSETORDER, 0, 0, 0, 0},
    {QGP_nMULTIAXISSTYLE, 0, 0, 0, 0},
    {QGP_nFLOATINGBARS, 0, 0, 0, 0},
    {QGP_nPROMPTLOCATION, 0, 0, 0, 0},
    {QGP_nMULTIAXISSEPARATORSIZE, 100, 0, 0, 0},
    {QGP_nZOOMINVERT, 0, 0, 0, 0},
    {QGP_nGRIDPENSTYLE, 0, 0, 0, 0},
    {QGP_dwGRIDPENCOLOR, 1, 0, 0, 0},
    {QGP_nCUSTOMGRIDNUMBERS, 0, 0, 0, 0},
    {QGP_nCUSTOMGRIDNUMBERSRY, 0, 0, 0, 0},
    {QGP_nCUSTOMGRIDNUMBERSX, 0, 0, 0, 0},
    {QGP_nMENUGRIDOPTIONS, 1, 0, 0, 0},
    {QGP_nMENUPLOTTINGMETHOD, 1, 0, 0, 0},
    {QGP_nMENUGRIDINFRONT, 1, 0, 0, 0},
    {QGP_nMENUCOMPARISONASNORMAL, 0, 0, 0, 0},
    {QGP_nMENUMARKDATAPOINTS, 1, 0, 0, 0},
    {QGP_nMENUSHOWANNOTATIONS, 1, 0, 0, 0},
    {QGP_nMENUUNDOZOOM, 1, 0, 0, 0},
    {QGP_nAUTOSCALEVISIBLEDATA, 0, 0, 0, 0},
    {QGP_nDBLCLKSHOWVALUE, 0, 0, 0, 0},
    {QGP_nUSERSHOWANNOTATIONS, 0, 0, 0, 0},
    {QGP_nTIEREDFLAG, 0, 0, 0, 0},
    {QGP_nUSERTIEREDFLAG, 0, 0, 0, 0},
    {QGP_nALLOWGRAPHHOTSPOT, 0, 0, 0, 0},
    {QGP_nANNOTATIONSINFRONT, 1, 0, 0, 0},
    {QGP_nALLOWDATAHOTSPOTS, 0, 0, 0, 0},
    {QGP_nCURSORPAGEAMOUNT, 20, 0, 0, 0},
    {QGP_nMARKDATAPOINTS, 0, 0, 0, 0},
    {QGP_nUSERMARKDATAPOINTS, 0, 0, 0, 0},
    {QGP_nSHOWGRAPHANNOTATIONS, 0, 0, 0, 0},
    {QGP_nSHOWVERTLINEANNOTATIONS, 0, 0, 0, 0},
    {QGP_nRYAXISCOMPARISONSUBSETS, 0, 0, 0, 0},
    {QGP_nSHOWHORZLINEANNOTATIONS, 0, 0, 0, 0},
    {QGP_nSHOWYAXISANNOTATIONS, 0, 0, 0, 0},
    {QGP_nSHOWXAXISANNOTATIONS, 0, 0, 0, 0},
    {QGP_nALLOWGRAPHANNOTATIONHOTSPOTS, 0, 0, 0, 0},
    {QGP_nRYAXISSCALECONTROL, 1, 0, 0, 0},
    {QGP_nALLOWVERTLINEANNOTATIONHOTSPOTS, 0, 0, 0, 0},
    {QGP_nALLOWHORZLINEANNOTATIONHOTSPOTS, 0, 0, 0, 0},
    {QGP_nALLOWYAXISANNOTATIONHOTSPOTS, 0, 0, 0, 0},
    {QGP_nALLOWXAXISANNOTATIONHOTSPOTS, 0, 0, 0, 0},
    {QGP_nMANUALRYPOWEROFTEN, 0, 0, 0, 0},
    {QGP_nMANUALSCALECONTROLRY, 0, 0, 0, 0},
    {QGP_nGRAPHANNOTATIONTEXTSIZE, 75, 0, 0, 0},
    {QGP_nLINEANNOTATIONTEXTSIZE, 75, 0, 0, 0},
    {QGP_nAXISANNOTATIONTEXTSIZE, 75, QGO_SGRAPH3D, 100, 0},
    {QGP_nZOOMKIND, 0, 0, 0, 0},
    {QGP_nHOTSPOTLIMIT, 32000, 0, 0, 0},
    {QGP_nIMAGEOPTION, 10000, 0, 0, 0},
    {QGP_nFIRSTPOINT, 1, 0, 0, 0},
    {QGP_nALLOWAREA, 1, QGO_PGRAPH, 0, 0},
    {QGP_nRYPOWEROFTEN, 0, 0, 0, 0},
    {QGP_nPOINTLABELSREADUP, 0, 0, 0, 0},
    {QGP_nALLOWPLOTTINGMETHODS, 1, 0, 0, 0},
    {QGP_nPLOTOPTION, 1, QGO_SGRAPH3D, 0, 0},
    {QGP_nMANUALYAXISGRID, 0, 0, 0, 0},
    {QGP_nMANUALRYAXISGRID, 0, 0, 0, 0},
    {QGP_nDATALINEWIDTH, 1, 0, 0, 0},
    {QGP_nALLOWBESTFITCURVE, 1, QGO_PGRAPH, 0, 0},
    {QGP_nBESTFITCURVEDEGREE, 0, 0, 0, 0},
    {QGP_nALLOWSPLINE, 1, QGO_PGRAPH, 0, 0},
    {QGP_nCURVERESOLUTION, 1, 0, 0, 0},
    {QGP_nALLOWLINE, 1, 0, 0, 0},
    {QGP_nALLOWPOINT, 1, 0, 0, 0},
    {QGP_nALLOWBESTFITLINE, 1, QGO_PGRAPH, 0, 0},
    {QGP_nZOOMSTYLE, 0, 0, 0, 0},
    {QGP_nZOOMED, 0, 0, 0, 0},
    {QGP_nFORCERIGHTYAXIS, 0, 0, 0, 0},
    {QGP_nALLOWPOINTSPLUSLINE, 1, 0, 0, 0},
    {QGP_nALLOWPOINTSPLUSSPLINE, 1, QGO_PGRAPH, 0, 0},
    {QGP_nDATASHADOWDEPTH, 8, 0, 0, 0},
    {QGP_nSHOWANNOTATIONS, 0, 0, 0, 0},
    {QGP_nLINEANNOTATIONSTACKLIMIT, 20, 0, 0, 0},
    {QGP_nSTACKEDLATERPASS, 1, 0, 0, 0},
    {QGP_nSTARTATLASTPOINT, 0, 0, 0, 0},
    {QGP_nRANDOMPOINTSMODE, 0, 0, 0, 0},
    {QGP_nUSERRANDOMPOINTSMODE, 0, 0, 0, 0},
    {QGP_nPOINTSTOGRAPH, 0, 0, 0, 0},
    {QGP_nUSERPOINTSTOGRAPH, 0, 0, 0, 0},
    {QGP_nPARTIALSCROLLREDRAW, 0, 0, 0, 0},
    {QGP_nPOINTLABELORIENTATION, 0, 0, 0, 0},
    {QGP_nUSERPOINTLABELORIENTATION, 0, 0, 0, 0},
    {QGP_nGRAPHTABLEMODE, 0, 0, 0, 0},
    {QGP_nUSERGRAPHTABLEMODE, 0, 0, 0, 0},
    {QGP_nTABLEWHAT, 0, 0, 0, 0},
    {QGP_nUSERTABLEWHAT, 0, 0, 0, 0},
    {QGP_nALLOWTABLEHOTSPOT, 0, 0, 0, 0},
    {QGP_nALLOWHISTOGRAM, 0, 0, 0, 0},
    {QGP_nPOINTLABELTARGET, 10, 0, 0, 0},
    {QGP_nPOINTLABELTHRESHOLD, 25, 0, 0, 0},
    {QGP_nLAYOUTSETTING, 10000, 0, 0, 0},
    {QGP_nNOPOINTSELECTION, 0, 0, 0, 0},
    {QGP_nALLOWBESTFITLINEII, 1, QGO_PGRAPH, 0, 0},
    {QGP_nALLOWBESTFITCURVEII, 1, QGO_PGRAPH, 0, 0},
    {QGP_nAPPENDATEND, 1, 0, 0, 0},
    {QGP_nALLOWHORIZONTALBAR, 0, 0, 0, 0},
    {QGP_nLAYOUTOPTION, 0, 0, 0, 0},
    {QGP_nALLOWHORZBARSTACKED, 0, 0, 0, 0},
    {QGP_nREINITOPTION, 0, 0, 0, 0},
    {QGP_nTABLEPOWEROFTEN, 0, 0, 0, 0},
    {QGP_nALLOWGRAPHTABLEOPTIONS, 1, 0, 0, 0},
    {QGP_nSKIPWEEKENDS, 0, 0, 0, 0},
    {QGP_nFLOATINGSTACKEDBARS, 0, 0, 0, 0},
    {QGP_nPOINTSCROLLPOSITIONS, 0, 0, 0, 0},
    {QGP_nPOINTSCROLLSTEP, 1, 0, 0, 0},
    {QGP_nMENUGRAPHTABLE, 1, 0, 0, 0},
    {QGP_nMENUPOINTLABELORIENTATION, 1, 0, 0, 0},
    {QGP_nMENUTABLEWHAT, 0, 0, 0, 0},
    {QGP_nDEGREEOFROTATION, 0, 0, 0, 0},
    {QGP_nALLOWROTATIONANIMATION, 1, 0, 0, 0},
    {QGP_nROTATIONANIMATION, 0, 0, 0, 0},
    {QGP_nROTATIONINCREMENT, 2, 0, 0, 0},
    {QGP_nROTATIONDETAIL, 0, 0, 0, 0},
    {QGP_nHORZSCROLLBAR, 1, 0, 0, 0},
    {QGP_nVERTSCROLLBAR, 1, 0, 0, 0},
    {QGP_nVIEWINGHEIGHT, 0, 0, 0, 0},
    {QGP_nCONTOURNOMESHLINES, 0, 0, 0, 0},
    {QGP_nSHOWBOUNDINGBOX, 0, 0, 0, 0},
    {QGP_nANIMATIONINTERVAL, 200, 0, 0, 0},
    {QGP_nSURFACESKIRT, 0, 0, 0, 0},
    {QGP_nPOLYMODE, 0, 0, 0, 0},
    {QGP_dwXZAXISPLANECOLOR, 1, 0, 0, 0},
    {QGP_dwYAXISPLANECOLOR, 1, 0, 0, 0},
    {QGP_dwZAXISCOLOR, 1, 0, 0, 0},
    {QGP_nSHOWZAXIS, 0, 0, 0, 0},
    {QGP_nMANUALZAXISGRID, 0, 0, 0, 0},
    {QGP_nZAXISOPTION, 0, 0, 0, 0},
    {QGP_nINVERTEDZAXIS, 0, 0, 0, 0},
    {QGP_nCONTOUR2D, 0, 0, 0, 0},
    {QGP_nALLOW2DCONTOUR, 1, 0, 0, 0},
    {QGP_nSHOWCONTOURLEGEND, 1, 0, 0, 0},
    {QGP_nMANUALCONTOURSCALECONTROL, 0, 0, 0, 0},
    {QGP_nSHADINGSTYLE, 1, 0, 0, 0},
    {QGP_nIMAGEOPTION3D, 0, 0, 0, 0},
    {QGP_nSHOWZAXISANNOTATIONS, 0, 0, 0, 0},
    {QGP_nSIMPLEANNOTATIONS, 0, 0, 0, 0},
    {QGP_nALLOWWIREFRAME, 1, 0, 0, 0},
    {QGP_nALLOWSURFACE, 1, 0, 0, 0},
    {QGP_nALLOWSURFACESHADING, 1, 0, 0, 0},
    {QGP_nALLOWSURFACECONTOUR, 1, 0, 0, 0},
    {QGP_nALLOWPIXELS, 1, 0, 0, 0},
    {QGP_nDOUBLEZDATA, 0, 0, 0, 0},
    {QGP_nMANUALZPOWEROFTEN, 0, 0, 0, 0},
    {QGP_nZPOWEROFTEN, 0, 0, 0, 0},
    {QGP_nSHOWROTATIONANGLE, 1, 0, 0, 0},
    {QGP_nZAXISSWITCH, 0, 0, 0, 0},
    {QGP_nSHADINGMESHLINES, 0, 0, 0, 0},
    {QGP_nMENUBOUNDINGBOX, 1, 0, 0, 0},
    {QGP_nMENUROTATION, 1, 0, 0, 0},
    {QGP_nMENU2DCONTOUR, 1, 0, 0, 0},
    {QGP_nMANUALXPOWEROFTEN, 0, 0, 0, 0},
    {QGP_nXPOWEROFTEN, 0, 0, 0, 0},
    {QGP_nXAXISSCALECONTROL, 1, 0, 0, 0},
    {QGP_nMANUALSCALECONTROLX, 0, 0, 0, 0},
    {QGP_nINCLUDEDATALABELS, 0, 0, 0, 0},
    {QGP_nUSERINCLUDEDATALABELS, 0, 0, 0, 0},
    {QGP_nALLOWBUBBLE, 0, 0, 0, 0},
    {QGP_nBUBBLESIZE, 1, 0, 0, 0},
    {QGP_nALLOWDATALABELS, 1, QGO_SGRAPH3D, 0, 0},
    {QGP_nMANUALXAXISGRID, 0, 0, 0, 0},
    {QGP_nALLOWSTICK, 1, QGO_PGRAPH, 0, 0},
    {QGP_nSCROLLINGHORZZOOM, 0, 0, 0, 0},
    {QGP_nPOINTLABELSETALT, 0, 0, 0, 0},
    {QGP_nPOINTLABELORIENTATIONALT, 0, 0, 0, 0},
    {QGP_nSTATIONNUMBERS, 0, 0, 0, 0},
    {QGP_nNOBUBBLES, 0, 0, 0, 0},
    {QGP_nTXAXISCOMPARISONSUBSETS, 0, 0, 0, 0},
    {QGP_nTXAXISSCALECONTROL, 1, 0, 0, 0},
    {QGP_nMANUALTXPOWEROFTEN, 0, 0, 0, 0},
    {QGP_nMANUALSCALECONTROLTX, 0, 0, 0, 0},
    {QGP_nTXPOWEROFTEN, 0, 0, 0, 0},
    {QGP_nMANUALTXAXISGRID, 0, 0, 0, 0},
    {QGP_nFORCETOPXAXIS, 0, 0, 0, 0},
    {QGP_nSWAPXAXES, 0, 0, 0, 0},
    {QGP_nINVERTEDXAXIS, 0, 0, 0, 0},
    {QGP_nINVERTEDYAXIS, 0, 0, 0, 0},
    {QGP_nSHOWTXAXIS, 0, 0, 0, 0},
    {QGP_dwTXAXISCOLOR, 1, 0, 0, 0},
    {QGP_nALLOWCONTOURLINES, 0, 0, 0, 0},
    {QGP_nALLOWCONTOURCOLORS, 0, 0, 0, 0},
    {QGP_nMANUALSCALECONTROLZ, 0, 0, 0, 0},
    {QGP_nCONTOURLABELSPACING, 0, 0, 0, 0},
    {QGP_nSESSIONTIMEAXIS, 0, 0, 0, 0},
    {QGP_nTXAXISTICKMARKS, 0, 0, 0, 0},
    {QGP_nCONTOURCOLORLEGEND, 0, 0, 0, 0},
    {QGP_nALLOWXAXISNUMBERHOTSPOTS, 0, 0, 0, 0},
    {QGP_nCUSTOMGRIDNUMBERSTX, 0, 0, 0, 0},
    {QGP_nMENUDATALABELS, 1, 0, 0, 0},
    {QGP_nPOLARMODE, 0, 0, 0, QGO_PGRAPH},
    {QGP_nPOLARRINGOPTION, 1, 0, 0, QGO_PGRAPH},
    {QGP_nPOLARAXISLINES, 1, 0, 0, QGO_PGRAPH},
    {QGP_nAXISSEPARATORLINE, 0, 0, 0, 0},
    {QGP_nGROUPING, 0, 0, 0, 0},
    {QGP_nUSERGROUPING, 0, 0, 0, 0},
    {QGP_nDATALABELTYPE, 0, 0, 0, 0},
    {QGP_nUSERDATALABELTYPE, 0, 0, 0, 0},
    {QGP_nEXPLODEONDBLCLK, 0, 0, 0, 0},
    {QGP_nSLICELABELS, 0, 0, 0, 0},
    {QGP_nSHOWPIELEGEND, 0, 0, 0, 0},
    {QGP_nHATCHSLICES, 0, 0, 0, 0},
    {QGP_nPIESTARTANGLE, 95, 0, 0, 0},
    {QGP_nMENUDATALABELTYPE, 1, 0, 0, 0},
    {QGP_nMENUGROUPING, 1, 0, 0, 0},
    {QGP_nPIESIDEPASS, 1, 0, 0, 0},
};

// A failed row is reported with its kind and id and the loop goes on, so one run lists all the
// differing defaults.
TEST(Defaults, NumericPropertiesOfEveryKind) {
    for (const int type : kAllChartTypes) {
        // One chart serves all rows of a kind. It is const and is only read, so the order of the
        // rows can't influence the result.
        const Chart chart(type);
        for (const auto& [id, value, otherKind, otherValue, onlyKind] : kNumericDefaults) {
            // A row is left out when the kind doesn't have the property or when the row belongs to
            // another kind. A property that stops being valid is therefore skipped here, not
            // reported.
            if (!QGValidateProperty(type, id) || (onlyKind != 0 && onlyKind != type)) {
                continue;
            }
            // For QGP_nDATASHADOWS the polar graph expects 0 and the others 1, since the row names
            // QGO_PGRAPH as its exception.
            const int expected = otherKind == type ? otherValue : value;
            EXPECT_EQ(chart.Get(id), expected) << "type " << type << ", property " << id;
        }
    }
}

// A text property with its starting text and its capacity. One row covers both, because the test
// reads the default first and then overfills the same property.
struct TextDefault {
    UINT id;
    // Counted in characters without the terminator: the test compares it with the length of the
    // std::string read back.
    std::size_t length;  // the most that is kept
    // An empty string here means that the property must read back as empty, not that the row is
    // skipped.
    const char* text;
};

// Per-axis and per-table texts are those of axis 0 and table 0; the 3-D graph differs where noted below.
const TextDefault kTextDefaults[] = {
    {QGP_szMAINTITLE, 255, "Main Title"},
    {QGP_szSUBTITLE, 255, "Sub Title"},
    {QGP_szEXPORTFILENAME, 99, ""},
    {QGP_szEXPORTWIDTH, 99, ""},
    {QGP_szEXPORTHEIGHT, 99, ""},
    {QGP_szMAINTITLEFONT, 48, "Times New Roman"},
    {QGP_szUSERMAINTITLEFONT, 48, "Times New Roman"},
    {QGP_szSUBTITLEFONT, 48, "Times New Roman"},
    {QGP_szUSERSUBTITLEFONT, 48, "Times New Roman"},
    {QGP_szLABELFONT, 48, "Arial"},
    {QGP_szUSERLABELFONT, 48, "Arial"},
    {QGP_szTABLEFONT, 48, "Arial"},
    {QGP_szUSERTABLEFONT, 48, "Arial"},
    {QGP_szDESKBMPFILENAME, 64, ""},
    {QGP_szGRAPHBMPFILENAME, 64, ""},
    {QGP_szTABLEBMPFILENAME, 64, ""},
    {QGP_szHELPFILENAME, 64, "qggraphs.hlp"},
    {QGP_szTAFONT, 48, "Arial"},
    {QGP_szUNITPREFIXES, 15, "p n u m K M B T"},
    {QGP_szXAXISLABEL, 100, "X Axis"},
    {QGP_szYAXISLABEL, 64, "Y Axis #1"},
    {QGP_szUPPERLIMITLABEL, 127, "Upper"},
    {QGP_szLOWERLIMITLABEL, 127, "Lower"},
    {QGP_szYANNOTATIONROOMLEFT, 127, ""},
    {QGP_szXANNOTATIONROOMBOTTOM, 127, ""},
    {QGP_szYANNOTATIONROOMRIGHT, 127, ""},
    {QGP_szXANNOTATIONROOMTOP, 127, ""},
    {QGP_szYNUMBERTEXT, 48, ""},
    {QGP_szRYNUMBERTEXT, 48, ""},
    {QGP_szRYAXISLABEL, 64, "Right Y Axis #1"},
    {QGP_szLONGESTPOINTLABEL, 48, ""},
    {QGP_szLARGESTTABLEVALUE, 48, ""},
    {QGP_szTXAXISLABEL, 100, "Top X Axis"},
    {QGP_szXNUMBERTEXT, 48, ""},
    {QGP_szTXNUMBERTEXT, 48, ""},
    {QGP_szZAXISLABEL, 100, "Z Axis"},
};

// Checks two things for a text: what it starts as, and that an overlong text is cut at its
// capacity instead of being refused.
TEST(Defaults, TextsOfEveryKindAndTheirLongestLength) {
    for (const int type : kAllChartTypes) {
        // Taken by value, unlike in the numeric tests, because length and text are replaced below
        // for one kind. A reference would not compile against the const table.
        for (auto [id, length, text] : kTextDefaults) {
            if (!QGValidateProperty(type, id)) {
                continue;
            }
            // The 3-D graph has a single Y axis label, with neither the number nor the
            // 64-character limit of the per-axis labels. A kind that differs in both length and
            // text doesn't fit the table's one row, so it is handled here.
            if (type == QGO_SGRAPH3D && id == QGP_szYAXISLABEL) {
                length = 100;
                text = "Y Axis";
            }
            // A new chart for each row, since the row fills its text with 300 characters. Texts
            // set by earlier rows could otherwise show up in a property that is linked to them.
            Chart chart(type);
            // Must come before the next check, which overwrites the default.
            EXPECT_EQ(chart.GetText(id), text) << "type " << type << ", property " << id;
            // 300 is more than the largest capacity in the table, 255, so every row is really cut.
            // A main title comes back as 255 characters, an export file name as 99.
            EXPECT_EQ(chart.SetText(id, std::string(300, 'x')).GetText(id), std::string(length, 'x'))
                << "type " << type << ", property " << id;
        }
    }
}

// The numeric and text tables describe table 0. This test repeats their per-table rows for two
// later tables, to catch defaults that are filled in for the first table alone.
TEST(Defaults, TheKindAndTheTablesBeyondTheFirst) {
    for (const int type : kAllChartTypes) {
        Chart chart(type);
        // The kind is checked here because its value is the type itself and so can't be a constant
        // in the table.
        EXPECT_EQ(chart.Get(QGP_nOBJECTTYPE), type);
        // One table right after the first and one much further on. A loop that initialises too few
        // tables may still get table 1 right.
        for (const int table : {1, 19}) {
            // Redirects the per-table properties read below to this table. It stays in force until
            // the next round sets another one.
            chart.Set(QGP_nWORKINGTABLE, table);
            for (const auto& [id, value, otherKind, otherValue, onlyKind] : kNumericDefaults) {
                // The per-table rows are picked by id, which relies on the table properties being
                // numbered in one run from QGP_nTAROWS to QGP_nTASHOW. A per-table property
                // numbered outside that run would not be checked here.
                if (id >= QGP_nTAROWS && id <= QGP_nTASHOW && QGValidateProperty(type, id)) {
                    // Compares with value alone: the rows listed from QGP_nTAROWS to QGP_nTASHOW
                    // name no differing kind.
                    EXPECT_EQ(chart.Get(id), value)
                        << "type " << type << ", table " << table << ", property " << id;
                }
            }
            // The table font is a text, so the numeric rows don't reach it.
            EXPECT_EQ(chart.GetText(QGP_szTAFONT), "Arial") << "type " << type << ", table " << table;
        }
    }
}

using Words = std::vector<std::uint32_t>;

// Builds a long expected list from a short pattern by starting over whenever the pattern runs out.
// The cycle must not be empty, as the index is taken modulo its size; a count of 0 gives an empty
// list.
Words Repeated(const Words& cycle, std::size_t count) {
    Words words;
    for (std::size_t i = 0; i < count; ++i) {
        // With 16 colours, entry 15 takes the last one, entry 16 the first again and entry 17 the
        // second.
        words.push_back(cycle[i % cycle.size()]);
    }
    return words;
}

// True for the graph, the scientific graph and the polar graph. The list test uses it to decide
// whether a per-subset list should be filled or empty.
bool IsXy(int type) {
    return type == QGO_GRAPH || type == QGO_SGRAPH || type == QGO_PGRAPH;
}

// Lists of every kind that a new chart holds nothing in; those of tables are of table 0.
const UINT kEmptyLists[] = {QGP_naSUBSETHATCH,
                            QGP_dwaPOINTCOLORS,
                            QGP_naPOINTTYPES,
                            QGP_naPOINTTYPESUBSETS,
                            QGP_naPOINTCOLORSUBSETS,
                            QGP_naAVOIDSUBSETLINES,
                            QGP_szaMULTISUBTITLES,
                            QGP_szaMULTIBOTTOMTITLES,
                            QGP_naCUSTOMMENUSTATE,
                            QGP_naCUSTOMMENUCHECK,
                            QGP_naCUSTOMMENULOCATION,
                            QGP_szaCUSTOMMENUTEXT,
                            QGP_naSUBSETSINLEGEND,
                            QGP_naEXTRALEGENDTYPE,
                            QGP_szaEXTRALEGENDTEXT,
                            QGP_dwaEXTRALEGENDCOLOR,
                            QGP_szaCONTOURLEGENDLABELS,
                            QGP_naTATYPE,
                            QGP_naTAHOTSPOT,
                            QGP_naTAJUSTIFICATION,
                            QGP_naTACOLUMNWIDTH,
                            QGP_szaTATEXT,
                            QGP_szaTACELLFONT,
                            QGP_dwaTACOLORS,
                            QGP_dwaGRAPHANNOTATIONCOLOR,
                            QGP_naGRAPHANNOTATIONTYPE,
                            QGP_szaGRAPHANNOTATIONTEXT,
                            QGP_daGRAPHANNOTATIONX,
                            QGP_daGRAPHANNOTATIONY,
                            QGP_naYAXISANNOTATIONHOTSPOT,
                            QGP_naXAXISANNOTATIONHOTSPOT,
                            QGP_naGRAPHANNOTATIONHOTSPOT};

// Compares whole lists, so a wrong length fails as well as a wrong entry. The filled lists are
// compared with literal values, the others are just checked for holding nothing.
TEST(Defaults, ListsOfEveryKind) {
    // 16 colours repeated to 160 entries, which is ten full rounds. Subset 17 therefore starts
    // with the same colour as subset 1.
    const Words subsetColors =
        Repeated({0x008000, 0x800000, 0x000080, 0x800080, 0x008080, 0x808000, 0x808080, 0x00FF00, 0x0000FF,
                  0xFF00FF, 0x00FFFF, 0xFFFF00, 0xFF0000, 0xC0C0C0, 0xFFFFFF, 0x505050},
                 160);
    // Four shades make 40 rounds in the same 160 entries, so in monochrome the subsets repeat four
    // times as often as in colour.
    const Words monoColors = Repeated({0xFFFFFF, 0xC0C0C0, 0x808080, 0x555555}, 160);
    // The order matters as much as the values: the comparison is entry by entry, and these 15
    // numbers are not sorted.
    const Words angles = {315, 270, 275, 355, 0, 180, 175, 225, 185, 265, 45, 85, 5, 135, 95};
    // 14 entries for 12 different types: the numbers 0 to 11 each come once, then the list begins
    // again with 3 and 9.
    const Words pointTypes = {3, 9, 5, 11, 1, 0, 2, 4, 8, 10, 7, 6, 3, 9};
    // The same 14 entries as for the point types, here filled by running through 0 to 6 twice.
    const Words lineStyles = {0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5, 6};
    for (const int type : kAllChartTypes) {
        // The checks in this loop print at most a property id, so the trace adds the kind to a
        // failure.
        SCOPED_TRACE(type);
        const Chart chart(type);
        EXPECT_EQ(chart.GetArray<std::uint32_t>(QGP_dwaSUBSETCOLORS), subsetColors);
        EXPECT_EQ(chart.GetArray<std::uint32_t>(QGP_dwaSUBSETMONOCOLORS), monoColors);
        EXPECT_EQ(chart.GetArray<std::uint32_t>(QGP_naANGLES), angles);
        EXPECT_EQ(chart.GetArray<std::uint32_t>(QGP_naWINDOWRECT), (Words{5, 5, 785, 605}));
        // No QGValidateProperty here on purpose of the expectation: kinds outside the x/y graphs
        // must answer this read with an empty list, and the next check asks the same of the line
        // styles.
        EXPECT_EQ(chart.GetArray<std::uint32_t>(QGP_naSUBSETPOINTTYPES), IsXy(type) ? pointTypes : Words{});
        EXPECT_EQ(chart.GetArray<std::uint32_t>(QGP_naSUBSETLINESTYLES), IsXy(type) ? lineStyles : Words{});
        // Four values, in line with the numeric defaults of one subset and four points. They are
        // checked for the graph alone.
        if (type == QGO_GRAPH) {
            EXPECT_EQ(chart.GetArray<float>(QGP_faYDATA), (std::vector<float>{100, 150, 75, 175}));
        }
        for (const UINT id : kEmptyLists) {
            // Several of these lists belong to some kinds only. Those that a kind doesn't have are
            // passed over, so nothing is said here about how it answers for them.
            if (QGValidateProperty(type, id)) {
                // No buffer is handed over, as the return value is enough: 0 is what an empty list
                // must give.
                EXPECT_EQ(QGvget(chart, id, nullptr), 0) << id;
            }
        }
    }
}

// Covers the scale factors, which are floats or doubles and so can't be rows of the integer table.
TEST(Defaults, FactorsOfEveryKind) {
    for (const int type : kAllChartTypes) {
        SCOPED_TRACE(type);
        const Chart chart(type);
        // These seven must be exactly 1 for all kinds, and they are read without asking
        // QGValidateProperty first. A kind that lost one of them would therefore fail here, not be
        // skipped.
        for (const UINT id : {QGP_fFONTSCALE, QGP_fTITLESCALE, QGP_fAXISTITLESCALE, QGP_fAXISLABELSCALE,
                              QGP_fCURSORPROMPTSCALE, QGP_fMULTISUBTITLESCALE, QGP_fMULTIBOTTOMTITLESCALE}) {
            EXPECT_EQ(chart.GetValue<float>(id), 1.0F) << id;
        }
        // The expected value has to be the float 0.8F. The double 0.8 is a slightly different
        // number, and an exact comparison with it would fail.
        EXPECT_EQ(chart.GetValue<float>(QGP_fLEGENDSCALE), type == QGO_SGRAPH3D ? 0.8F : 1.0F);
        EXPECT_EQ(chart.GetValue<float>(QGP_fRESERVEDFLOAT), 0.0F);
        // Kinds without this property are passed over. It is read with GetDouble because it is a
        // double, unlike the float factors above.
        if (QGValidateProperty(type, QGP_dGRAPHANNOTATIONSYMBOLSCALE)) {
            EXPECT_EQ(chart.GetDouble(QGP_dGRAPHANNOTATIONSYMBOLSCALE), 1.0);
        }
    }
}

// Every per-axis entry starts where the first does, the last one too.
TEST(Defaults, NumericPropertiesOfEveryAxis) {
    // Just the x/y kinds have further Y axes to select. The pie chart and the 3-D graph are
    // covered by the first numeric test alone.
    for (const int type : {QGO_GRAPH, QGO_SGRAPH, QGO_PGRAPH}) {
        Chart chart(type);
        // Axis 0 is what the first numeric test reads, so this one takes 1 to 5. The chart is kept
        // from axis to axis: apart from the working axis, nothing is changed on it.
        for (int axis = 1; axis < 6; ++axis) {
            chart.Set(QGP_nWORKINGAXIS, axis);
            // Walks the whole table and not just the per-axis rows. Settings that belong to the
            // chart as a whole must read the same whichever axis is selected.
            for (const auto& [id, value, otherKind, otherValue, onlyKind] : kNumericDefaults) {
                // The working axis now holds the number set above, no longer its default 0, so its
                // own row has to be left out. The rest of the condition is the same filter as in
                // the first numeric test.
                if (id == QGP_nWORKINGAXIS || !QGValidateProperty(type, id) ||
                    (onlyKind != 0 && onlyKind != type)) {
                    continue;
                }
                // The exception for a kind counts for the further axes too: on the polar graph
                // QGP_nALLOWBAR must be 0 under axis 5 just as under axis 0.
                EXPECT_EQ(chart.Get(id), otherKind == type ? otherValue : value)
                    << "type " << type << ", axis " << axis << ", property " << id;
            }
        }
    }
}

// A real-valued property with its default. One struct does for floats and doubles; the test picks
// the getter by id, because nothing in the row says which of the two it is.
struct RealDefault {
    UINT id;
    // Compared exactly, so it must be the number as stored. The QGP_dLINEGAPTHRESHOLD row is 1e37
    // rounded to a float and widened to a double; writing 1e37 there would not compare equal. The
    // float rows hold 0.5 and 0, which are the same in both types.
    double value;
};

// Doubles, but for the floats at the end; per-axis values hold for every axis.
const RealDefault kXyRealDefaults[] = {
    {QGP_dMANUALMINX, 0.0},
    {QGP_dMANUALMAXX, 100.0},
    {QGP_dMANUALMINY, 0.0},
    {QGP_dMANUALMAXY, 100.0},
    {QGP_dMANUALMINRY, 0.0},
    {QGP_dMANUALMAXRY, 100.0},
    {QGP_dMANUALMINTX, 0.0},
    {QGP_dMANUALMAXTX, 100.0},
    {QGP_dMANUALMINZ, 0.0},
    {QGP_dMANUALMAXZ, 100.0},
    {QGP_dMANUALZSPACING, 0.0},
    {QGP_dZOOMMINX, 0.0},
    {QGP_dZOOMMAXX, 100.0},
    {QGP_dZOOMMINY, 0.0},
    {QGP_dZOOMMAXY, 100.0},
    {QGP_dZOOMMINRY, 0.0},
    {QGP_dZOOMMAXRY, 100.0},
    {QGP_dZOOMMINTX, 1.0},
    {QGP_dZOOMMAXTX, 100.0},
    {QGP_dMANUALXAXISLINE, 1.0},
    {QGP_dMANUALXAXISTICK, 1.0},
    {QGP_dMANUALYAXISLINE, 1.0},
    {QGP_dMANUALYAXISTICK, 1.0},
    {QGP_dMANUALRYAXISLINE, 1.0},
    {QGP_dMANUALRYAXISTICK, 1.0},
    {QGP_dMANUALTXAXISLINE, 1.0},
    {QGP_dMANUALTXAXISTICK, 1.0},
    {QGP_dSTACKEDMAXOVERRIDE, 0.0},
    {QGP_dSTACKEDMINOVERRIDE, 0.0},
    {QGP_dROOMFACTOR1, 0.75},
    {QGP_dROOMFACTOR2, 0.75},
    {QGP_dROOMFACTOR3, 0.75},
    {QGP_dROOMFACTOR4, 0.25},
    {QGP_dROOMFACTOR5, 0.0},
    {QGP_dROOMFACTOR6, 0.25},
    {QGP_dSESSIONSTART, 0.0},
    {QGP_dSESSIONEND, 0.0},
    {QGP_dPOLARGRIDVALUE1, 0.0},
    {QGP_dPOLARGRIDVALUE2, 0.0},
    {QGP_dPOLARGRIDVALUE3, 0.0},
    {QGP_dNULLDATAVALUE, 0.0},
    {QGP_dNULLDATAVALUEX, 0.0},
    {QGP_dLINEGAPTHRESHOLD, 9.999999933815813e36},
    {QGP_dBARWIDTH, 0.0},
    {QGP_dUPPERLIMIT, 0.0},
    {QGP_dLOWERLIMIT, 0.0},
    {QGP_fPOINTMARGINLINE, 0.5},
    {QGP_fPOINTMARGINAREA, 0.0},
    {QGP_fPOINTMARGINBAR, 0.5},
    {QGP_fGRAPHASPECT, 0.0},
};

// Lists that a new x/y chart holds nothing in; those of an axis hold for every axis.
const UINT kXyEmptyLists[] = {QGP_naMULTIAXESSUBSETS,
                              QGP_faMULTIAXESPROPORTIONS,
                              QGP_naEXTRALEGENDSUBSETS,
                              QGP_szaAXISTEXTS,
                              QGP_naPOINTLABELSTEPS,
                              QGP_naAUTOSTATSUBSETS,
                              QGP_naSUBSETPLOTTINGMETHODS,
                              QGP_naBARHATCHSTYLES,
                              QGP_naBESTFITDEGREE,
                              QGP_szaDATAPOINTLABELS,
                              QGP_naEXTRALEGENDAXIS,
                              QGP_naGRAPHANNOTATIONAXIS,
                              QGP_daVERTLINEANNOTATION,
                              QGP_szaVERTLINEANNOTATIONTEXT,
                              QGP_dwaVERTLINEANNOTATIONCOLOR,
                              QGP_daHORZLINEANNOTATION,
                              QGP_szaHORZLINEANNOTATIONTEXT,
                              QGP_dwaHORZLINEANNOTATIONCOLOR,
                              QGP_daYAXISANNOTATION,
                              QGP_naYAXISANNOTATIONTYPE,
                              QGP_szaYAXISANNOTATIONTEXT,
                              QGP_dwaYAXISANNOTATIONCOLOR,
                              QGP_naYAXISANNOTATIONAXIS,
                              QGP_daXAXISANNOTATION,
                              QGP_naXAXISANNOTATIONTYPE,
                              QGP_szaXAXISANNOTATIONTEXT,
                              QGP_dwaXAXISANNOTATIONCOLOR,
                              QGP_naRANDOMSUBSETSTOGRAPH,
                              QGP_naUSERRANDOMSUBSETSTOGRAPH,
                              QGP_naRANDOMPOINTSTOGRAPH,
                              QGP_naUSERRANDOMPOINTSTOGRAPH,
                              QGP_naRESERVEDLIST,
                              QGP_daXDATA,
                              QGP_daYDATA};

// Builds the record that an untouched extra axis must hold, for a comparison byte by byte. The two
// records per axis differ in nothing but the title, hence the parameter.
ExtraAxisRecord DefaultExtraAxis(const char* title) {
    // Starts from zero, because fields not assigned below are compared as well and must be 0 in
    // the chart's record.
    ExtraAxisRecord axis{};
    // The record states its own size in bytes, so a change to the struct's layout changes this
    // expected value along with it.
    axis.size = sizeof axis;
    axis.min = 1.0F;
    axis.max = 100.0F;
    // Cuts a title that is too long and ends it with a zero. The bytes after the terminator keep
    // the zeros from the initialisation, which matters since the comparison covers the whole array
    // and not just the text.
    std::snprintf(axis.title, sizeof axis.title, "%s", title);
    axis.style = 5;
    axis.color = 1;
    return axis;
}

// Goes through the x/y kinds in two passes: first the reals, lists and labels under each of six Y
// axes, then the extra X axis records, which have five entries and exist for some kinds only.
TEST(Defaults, RealsListsAndRecordsOfTheXyKinds) {
    // Read as eight 32-bit numbers. The start and end lists differ in the first two entries alone,
    // so swapping them would be noticed.
    const Words daylightStart = {4, 1, 0, 2, 0, 0, 0, 0};
    const Words daylightEnd = {10, 5, 0, 2, 0, 0, 0, 0};
    for (const int type : {QGO_GRAPH, QGO_SGRAPH, QGO_PGRAPH}) {
        Chart chart(type);
        for (int axis = 0; axis < 6; ++axis) {
            // Names both kind and axis for the checks in this scope, most of which print just an
            // id or nothing.
            SCOPED_TRACE(testing::Message() << "type " << type << ", axis " << axis);
            // Must come before the reads: it decides which axis's values the per-axis properties
            // below return. Axis 0 is set as well, so the first round doesn't depend on the
            // starting value.
            chart.Set(QGP_nWORKINGAXIS, axis);
            for (const auto& [id, value] : kXyRealDefaults) {
                // The table is shared by three kinds. A property that one of them lacks is skipped
                // for that kind.
                if (!QGValidateProperty(type, id)) {
                    continue;
                }
                // The four float properties have to be named here, since the table doesn't mark
                // them. A float added to the table must be added to this list too, or it would be
                // read as a double.
                const bool isFloat = id == QGP_fPOINTMARGINLINE || id == QGP_fPOINTMARGINAREA ||
                                     id == QGP_fPOINTMARGINBAR || id == QGP_fGRAPHASPECT;
                // The two branches give a float and a double, so the result is a double either way
                // and the table's value can be compared directly.
                EXPECT_EQ(isFloat ? chart.GetValue<float>(id) : chart.GetDouble(id), value) << id;
            }
            // Repeated for each axis, so a per-axis list that is empty on the first axis but
            // filled on another would be found.
            for (const UINT id : kXyEmptyLists) {
                if (QGValidateProperty(type, id)) {
                    EXPECT_EQ(QGvget(chart, id, nullptr), 0) << id;
                }
            }
            // Axes are selected from 0, but their labels count from 1: axis 0 is "Y Axis #1" and
            // axis 5 is "Y Axis #6".
            const std::string number = std::to_string(axis + 1);
            EXPECT_EQ(chart.GetText(QGP_szYAXISLABEL), "Y Axis #" + number);
            EXPECT_EQ(chart.GetText(QGP_szRYAXISLABEL), "Right Y Axis #" + number);
            // Read again under each axis with the same expectation, so selecting another axis must
            // not change the daylight lists.
            EXPECT_EQ(chart.GetArray<std::uint32_t>(QGP_naDAYLIGHTSTART), daylightStart);
            EXPECT_EQ(chart.GetArray<std::uint32_t>(QGP_naDAYLIGHTEND), daylightEnd);
        }
        // Asked once for both records: a kind that lacks the extra X axis is taken to lack the
        // extra top X axis as well.
        if (!QGValidateProperty(type, QGP_naEXTRAXAXIS)) {
            continue;
        }
        // Five entries, 0 to 4, where the Y axes have six. The working axis does double duty here
        // and picks the extra axis.
        for (int axis = 0; axis < 5; ++axis) {
            chart.Set(QGP_nWORKINGAXIS, axis);
            // Writing std::pair out lets both literals decay to const char*, which gives the two
            // elements one type although the titles differ in length.
            for (const auto& [id, title] : {std::pair{QGP_naEXTRAXAXIS, "Extra X Axis"},
                                            std::pair{QGP_naEXTRATXAXIS, "Extra Top X Axis"}}) {
                const ExtraAxisRecord expected = DefaultExtraAxis(title);
                const auto bytes = chart.GetArray<std::uint8_t>(id);
                // Must be an ASSERT: with fewer bytes than the record has, the memcmp below would
                // read past the end of the vector. A failure ends the whole test, so later axes
                // and kinds go unchecked then.
                ASSERT_EQ(bytes.size(), sizeof expected) << id;
                // Compares the record as a block, which includes fields that DefaultExtraAxis
                // doesn't set. A failure only tells the axis and the id, not the field that
                // differs.
                EXPECT_EQ(std::memcmp(bytes.data(), &expected, sizeof expected), 0)
                    << "axis " << axis << ", " << id;
            }
        }
    }
}

// Each of these is kept once per Y axis: what the first axis is given, the last one does not show.
const UINT kPerAxisNumbers[] = {QGP_nCUSTOMGRIDNUMBERS,
                                QGP_nCUSTOMGRIDNUMBERSRY,
                                QGP_nYSCALEPERCENT,
                                QGP_nYSCALEOFFSET,
                                QGP_nRYSCALEPERCENT,
                                QGP_nRYSCALEOFFSET,
                                QGP_nYAXISTICKMARKS,
                                QGP_nRYAXISTICKMARKS,
                                QGP_nDECADEGRIDY,
                                QGP_nDECADEGRIDRY,
                                QGP_nCOMPARISONPLOTTINGMETHOD,
                                QGP_nUSERCOMPARISONPLOTTINGMETHOD,
                                QGP_nEXTENDYTICKS,
                                QGP_nEXTENDRYTICKS,
                                QGP_nSHOWYAXIS,
                                QGP_nSHOWRYAXIS,
                                QGP_nNEGATEYNUMBERS,
                                QGP_nNEGATERYNUMBERS,
                                QGP_dwYAXISCOLOR,
                                QGP_dwRYAXISCOLOR,
                                QGP_nCOMPARISONSUBSETS,
                                QGP_nRYAXISCOMPARISONSUBSETS,
                                QGP_nMANUALYPOWEROFTEN,
                                QGP_nYPOWEROFTEN,
                                QGP_nYAXISSCALECONTROL,
                                QGP_nMANUALSCALECONTROLY,
                                QGP_nPLOTTINGMETHOD,
                                QGP_nUSERPLOTTINGMETHOD,
                                QGP_nMANUALRYPOWEROFTEN,
                                QGP_nRYPOWEROFTEN,
                                QGP_nRYAXISSCALECONTROL,
                                QGP_nMANUALSCALECONTROLRY,
                                QGP_nHIGHLOWSTYLE,
                                QGP_nPLOTOPTION,
                                QGP_nMANUALYAXISGRID,
                                QGP_nMANUALRYAXISGRID,
                                QGP_nFORCERIGHTYAXIS};
// The doubles with an entry per Y axis. Their defaults are 0, 1 or 100, so the 7 that the test
// writes differs from all of them.
const UINT kPerAxisDoubles[] = {QGP_dMANUALMINY,       QGP_dMANUALMAXY,       QGP_dMANUALMINRY,
                                QGP_dMANUALMAXRY,      QGP_dMANUALYAXISLINE,  QGP_dMANUALYAXISTICK,
                                QGP_dMANUALRYAXISLINE, QGP_dMANUALRYAXISTICK, QGP_dZOOMMINY,
                                QGP_dZOOMMAXY,         QGP_dZOOMMINRY,        QGP_dZOOMMAXRY};
// The two labels start with a different text on each axis, the two number texts start empty. The
// test therefore takes its starting value from the last axis and not from the first.
const UINT kPerAxisTexts[] = {QGP_szYAXISLABEL, QGP_szRYAXISLABEL, QGP_szYNUMBERTEXT, QGP_szRYNUMBERTEXT};

// Changes a property on axis 0 and then looks at axis 5, which must still show its old value. A
// setting kept once for the whole chart would show the new value there. The ids are used without
// asking QGValidateProperty, so all three kinds need to have them all.
TEST(Defaults, YAxisSettingsAreKeptPerAxis) {
    for (const int type : {QGO_GRAPH, QGO_SGRAPH, QGO_PGRAPH}) {
        SCOPED_TRACE(type);
        // One chart for all the ids of a kind. Values set by earlier rows stay on axis 0, while
        // axis 5 is never written to.
        Chart chart(type);
        for (const UINT id : kPerAxisNumbers) {
            // Read with axis 0 selected: a new chart starts there, and the last check of each
            // round goes back to it. It stands for axis 5 as well, because the numeric defaults
            // are the same on all axes.
            const int initial = chart.Get(id);
            // The value written must differ from the starting one, or the test would prove
            // nothing. QGP_nYAXISSCALECONTROL starts at 1 and is given 2; QGP_nYSCALEPERCENT
            // starts at 0 and is given 1. The axis is chosen before the write and changed after
            // it, so the order of the chain matters.
            chart.Set(QGP_nWORKINGAXIS, 0).Set(id, initial == 1 ? 2 : 1).Set(QGP_nWORKINGAXIS, 5);
            // Axis 5 is selected at this point. It would show the written value if the two axes
            // shared one.
            EXPECT_EQ(chart.Get(id), initial) << id;
            // Without this check a write that was ignored would pass too, as axis 5 would then be
            // unchanged as well. It also leaves axis 0 selected for the next id.
            EXPECT_EQ(chart.Set(QGP_nWORKINGAXIS, 0).Get(id), initial == 1 ? 2 : 1) << id;
        }
        for (const UINT id : kPerAxisDoubles) {
            // Reads the starting value on axis 5 itself, unlike the loop above, so it needs no
            // assumption that the axes start alike.
            const double initial = chart.Set(QGP_nWORKINGAXIS, 5).GetDouble(id);
            chart.Set(QGP_nWORKINGAXIS, 0).SetDouble(id, 7.0).Set(QGP_nWORKINGAXIS, 5);
            EXPECT_EQ(chart.GetDouble(id), initial) << id;
            EXPECT_EQ(chart.Set(QGP_nWORKINGAXIS, 0).GetDouble(id), 7.0) << id;
        }
        for (const UINT id : kPerAxisTexts) {
            // For QGP_szYAXISLABEL this is "Y Axis #6". The value of axis 0, "Y Axis #1", would be
            // the wrong thing to expect after the switch back to axis 5.
            const std::string initial = chart.Set(QGP_nWORKINGAXIS, 5).GetText(id);
            chart.Set(QGP_nWORKINGAXIS, 0).SetText(id, "first").Set(QGP_nWORKINGAXIS, 5);
            EXPECT_EQ(chart.GetText(id), initial) << id;
            // Confirms that the text did reach axis 0, and that it was still there after the visit
            // to axis 5.
            EXPECT_EQ(chart.Set(QGP_nWORKINGAXIS, 0).GetText(id), "first") << id;
        }
        // The lists of axis texts follow the same rule: two entries given to axis 0 must leave the
        // list of axis 5 empty. The entries on axis 0 are not read back here.
        chart.Set(QGP_nWORKINGAXIS, 0).SetLabels(QGP_szaAXISTEXTS, {"a", "b"}).Set(QGP_nWORKINGAXIS, 5);
        EXPECT_EQ(QGvget(chart, QGP_szaAXISTEXTS, nullptr), 0);
    }
}

// The Subsets page belongs to the x/y graphs and the Points page to the graph; other kinds read 0.
TEST(Defaults, PageSwitchesExistOnlyForTheirKinds) {
    // These two switches have a test of their own because the table tests skip a property that a
    // kind lacks. Here they are read for all kinds without that filter, so the 0 of the kinds that
    // lack them is checked too.
    for (const int type : kAllChartTypes) {
        const Chart chart(type);
        // Found by leaving out the pie chart and the 3-D graph. A new kind would count as an x/y
        // graph here until it is added to this line.
        const bool xy = type != QGO_PIECHART && type != QGO_SGRAPH3D;
        EXPECT_EQ(chart.Get(QGP_nALLOWSUBSETSPAGE), xy ? 1 : 0) << type;
        // The scientific and polar graphs are where the two switches part: 1 for the Subsets page,
        // 0 for the Points page.
        EXPECT_EQ(chart.Get(QGP_nALLOWPOINTSPAGE), type == QGO_GRAPH ? 1 : 0) << type;
    }
}

}  // namespace
}  // namespace qg::test
