// Which kinds of chart take which property identifiers.
#include <algorithm>

#include "chart/Diagnostics.h"
#include "chart/properties/Access.h"

namespace qg {
namespace {

// Where each block of identifiers ends; it starts at the end of the one before.
constexpr UINT kEndOfCommon = 3000;
// The ends are exclusive: 3299 is the last identifier of this block and 3300 the first of the
// next. This block is shared by QGO_GRAPH, QGO_SGRAPH and QGO_PGRAPH.
constexpr UINT kEndOfGraphs = 3300;
constexpr UINT kEndOfPointNumberX = 3600;
constexpr UINT kEndOfNumericX = 3900;
// From 4000 on the identifiers belong to the 3-D graph. That block needs no end of its own, since
// kLastPropertyId closes it.
constexpr UINT kEndOfPie = 4000;

// What the pie and the 3-D graph borrow from the blocks of the x/y graphs, in rising order.
constexpr UINT kBorrowedByPie[] = {QGP_fLEGENDSCALE, QGP_naGRAPHRECTPIXELS, QGP_nLEGENDLOCATION,
                                   QGP_dwGRIDPENCOLOR};
// The order is that of the numeric values, not of the names, so a new entry goes where its number
// falls. Only identifiers from 3000 up to 3999 have an effect here: AcceptsProperty takes lower
// ones for all charts and higher ones for the 3-D graph before it looks at this list.
constexpr UINT kBorrowedBy3D[] = {QGP_szXAXISLABEL,
                                  QGP_szYAXISLABEL,
                                  QGP_nCOMPARISONPLOTTINGMETHOD,
                                  QGP_nUSERCOMPARISONPLOTTINGMETHOD,
                                  QGP_daXDATA,
                                  QGP_daYDATA,
                                  QGP_nDOUBLEXDATA,
                                  QGP_nDOUBLEYDATA,
                                  QGP_daAPPENDYDATA,
                                  QGP_nSHOWYAXIS,
                                  QGP_nSHOWXAXIS,
                                  QGP_nGRIDSTYLE,
                                  QGP_nNEGATEYNUMBERS,
                                  QGP_nMANUALYPOWEROFTEN,
                                  QGP_dwYAXISCOLOR,
                                  QGP_dwXAXISCOLOR,
                                  QGP_nYPOWEROFTEN,
                                  QGP_fLEGENDSCALE,
                                  QGP_nEXTENDYTICKS,
                                  QGP_nMANUALSCALECONTROLY,
                                  QGP_dMANUALMINY,
                                  QGP_nAUTOPOWEROFTEN,
                                  QGP_dMANUALMAXY,
                                  QGP_nXRANGEMARGIN,
                                  QGP_nCLAMPMARGIN,
                                  QGP_nEXTENDXTICKS,
                                  QGP_nPOINTSIZE,
                                  QGP_nLEGENDLOCATION,
                                  QGP_naGRAPHANNOTATIONHOTSPOT,
                                  QGP_nPLOTTINGMETHOD,
                                  QGP_nAXISNUMBERSWITCH,
                                  QGP_nUSERPLOTTINGMETHOD,
                                  QGP_nGRIDLINECONTROL,
                                  QGP_nPOINTSKIPTOLERANCE,
                                  QGP_nUSERGRIDLINECONTROL,
                                  QGP_dwOUTLINECOLOR,
                                  QGP_nCOMPARISONSUBSETS,
                                  QGP_naYAXISANNOTATIONHOTSPOT,
                                  QGP_naXAXISANNOTATIONHOTSPOT,
                                  QGP_nEVENPENWIDTHS,
                                  QGP_nFIXEDBARWIDTH,
                                  QGP_fRESERVEDFLOAT,
                                  QGP_naPOINTCOLORSUBSETS,
                                  QGP_naPOINTTYPES,
                                  QGP_naPOINTTYPESUBSETS,
                                  QGP_nCUSTOMGRIDNUMBERS,
                                  QGP_naCUSTOMAXISLABEL,
                                  QGP_nCUSTOMGRIDNUMBERSX,
                                  QGP_nUSERSHOWANNOTATIONS,
                                  QGP_nANNOTATIONSINFRONT,
                                  QGP_nALLOWDATAHOTSPOTS,
                                  QGP_nCURSORPAGEAMOUNT,
                                  QGP_daYAXISANNOTATION,
                                  QGP_szaYAXISANNOTATIONTEXT,
                                  QGP_naYAXISANNOTATIONTYPE,
                                  QGP_dwaYAXISANNOTATIONCOLOR,
                                  QGP_daXAXISANNOTATION,
                                  QGP_szaXAXISANNOTATIONTEXT,
                                  QGP_naXAXISANNOTATIONTYPE,
                                  QGP_dwaXAXISANNOTATIONCOLOR,
                                  QGP_nSHOWGRAPHANNOTATIONS,
                                  QGP_nSHOWYAXISANNOTATIONS,
                                  QGP_nSHOWXAXISANNOTATIONS,
                                  QGP_nALLOWGRAPHANNOTATIONHOTSPOTS,
                                  QGP_dwaGRAPHANNOTATIONCOLOR,
                                  QGP_nGRAPHANNOTATIONTEXTSIZE,
                                  QGP_nAXISANNOTATIONTEXTSIZE,
                                  QGP_naGRAPHANNOTATIONTYPE,
                                  QGP_dwaPOINTCOLORS,
                                  QGP_nALLOWPLOTTINGMETHODS,
                                  QGP_nPLOTOPTION,
                                  QGP_nMANUALYAXISGRID,
                                  QGP_dMANUALYAXISLINE,
                                  QGP_dMANUALYAXISTICK,
                                  QGP_dNULLDATAVALUE,
                                  QGP_nDATALINEWIDTH,
                                  QGP_naSUBSETPOINTTYPES,
                                  QGP_naSUBSETLINESTYLES,
                                  QGP_faAPPENDYDATA,
                                  QGP_szaAPPENDPOINTLABELS,
                                  QGP_nALLOWLINE,
                                  QGP_nALLOWPOINT,
                                  QGP_nALLOWPOINTSPLUSLINE,
                                  QGP_nDATASHADOWDEPTH,
                                  QGP_nSHOWANNOTATIONS,
                                  QGP_daGRAPHANNOTATIONX,
                                  QGP_daGRAPHANNOTATIONY,
                                  QGP_szaGRAPHANNOTATIONTEXT,
                                  QGP_nAPPENDATEND,
                                  QGP_nMANUALXPOWEROFTEN,
                                  QGP_nXPOWEROFTEN,
                                  QGP_nMANUALSCALECONTROLX,
                                  QGP_dMANUALMINX,
                                  QGP_dMANUALMAXX,
                                  QGP_nINCLUDEDATALABELS,
                                  QGP_nUSERINCLUDEDATALABELS,
                                  QGP_nALLOWDATALABELS,
                                  QGP_szaDATAPOINTLABELS,
                                  QGP_nMANUALXAXISGRID,
                                  QGP_dMANUALXAXISLINE,
                                  QGP_dMANUALXAXISTICK,
                                  QGP_dNULLDATAVALUEX,
                                  QGP_faAPPENDXDATA,
                                  QGP_daAPPENDXDATA,
                                  QGP_nINVERTEDXAXIS,
                                  QGP_dMANUALMINZ,
                                  QGP_dMANUALMAXZ,
                                  QGP_nMANUALSCALECONTROLZ,
                                  QGP_dMANUALZSPACING,
                                  QGP_nCONTOURCOLORLEGEND,
                                  QGP_szaCONTOURLEGENDLABELS};
// std::ranges::binary_search relies on this order and could miss an identifier that is in the
// list. A misplaced entry therefore stops the build instead of making a chart refuse a property.
static_assert(std::ranges::is_sorted(kBorrowedByPie) && std::ranges::is_sorted(kBorrowedBy3D));

}  // namespace

// Answers without reporting anything, so it suits callers that merely want to ask. For example,
// 3700 is accepted for QGO_SGRAPH and QGO_PGRAPH, refused for QGO_GRAPH, and accepted for a pie or
// a 3-D graph only if its list of borrowed identifiers has it.
bool AcceptsProperty(int objectType, UINT id) {
    if (id < kFirstPropertyId || id > kLastPropertyId) {
        return false;
    }
    // Common identifiers are accepted before the object type is looked at, so even an unknown type
    // takes them. The cases below can rely on an identifier of at least 3000 and leave out that
    // lower bound.
    if (id < kEndOfCommon) {
        return true;
    }
    switch (objectType) {
        case QGO_GRAPH: return id < kEndOfPointNumberX;
        // Two separate ranges, because the block for point-number x lies between them: 3299 and
        // 3600 are accepted, 3300 and 3599 are not.
        case QGO_SGRAPH: return id < kEndOfGraphs || (id >= kEndOfPointNumberX && id < kEndOfNumericX);
        // The only kind that takes both x blocks, and so the whole run from 3000 to 3899.
        case QGO_PGRAPH: return id < kEndOfNumericX;
        case QGO_PIECHART:
            return (id >= kEndOfNumericX && id < kEndOfPie) || std::ranges::binary_search(kBorrowedByPie, id);
        // No upper bound is needed, as identifiers above kLastPropertyId have already been turned
        // away.
        case QGO_SGRAPH3D: return id >= kEndOfPie || std::ranges::binary_search(kBorrowedBy3D, id);
        default: return false;
    }
}

// Gives the same answer as AcceptsProperty and adds the diagnosis, so calling both for one access
// is needless.
bool ValidateProperty(int objectType, UINT id) {
    const bool accepted = AcceptsProperty(objectType, id);
    // The 3-D graph has always refused in silence.
    if (!accepted && objectType != QGO_SGRAPH3D) {
        // An unknown object type is diagnosed too, since only QGO_SGRAPH3D is exempt. For that
        // type the false result is the caller's only sign, even when the identifier lies outside
        // the whole range.
        Diagnose(QGERR_UNKNOWNPROPERTY);
    }
    return accepted;
}

// Tells whether an identifier stands for data to be appended, whatever the kind of chart; whether
// a chart takes it is for AcceptsProperty to say. QGP_nAPPENDATEND is not among them, in spite of
// its name.
bool IsAppendProperty(UINT id) {
    constexpr UINT kAppends[] = {QGP_faAPPENDXDATA,        QGP_faAPPENDYDATA,       QGP_faAPPENDZDATA,
                                 QGP_daAPPENDXDATA,        QGP_daAPPENDYDATA,       QGP_daAPPENDZDATA,
                                 QGP_szaAPPENDPOINTLABELS, QGP_dwaAPPENDPOINTCOLORS};
    // A plain count looks at each entry, so this list, unlike the borrowed ones, may stand in any
    // order.
    return std::ranges::count(kAppends, id) > 0;
}

}  // namespace qg
