// The rows of the settings that the end user may change, and of styles, fonts and backgrounds.
#include "chart/properties/Sections.h"

namespace qg {
namespace {

// Only the top is bounded: kIntMin as the least value lets negative numbers through and keeps the
// two bounds in the order std::clamp requires, whatever `most` is. With `most` at 3, a set of 7
// stores 3 and a set of -2 stores -2. The limit is copied when the row is made, so lowering it
// later leaves a stored precision as it is until the next set.
Property Precision(int& field, int most) {
    return Clamped(field, kIntMin, most);
}

// The bitmap is loaded anew even when the name is the same: the file may have changed.
Property BitmapName(Background& background) {
    // Property is spelled out because Then is a member of Property, not of Text. The effect refers
    // to this one background, so a new name for the desk drops the desk's loaded bitmap and leaves
    // those of the table and the graph alone. The row must not outlive the background.
    return Property(Text{background.bitmapName, kMaxFileNameLength}).Then([&background] {
        background.loaded.reset();
    });
}

// Returning a field is enough to make a row: it converts to a Property that copies the present
// value for reading and keeps a reference for writing. The host's look and the user's are separate
// records with the same fields, so setting one leaves the other untouched.
Property OptionRow(ChartState& s, UINT id) {
    Look& host = s.look.host;
    Look& user = s.look.user;
    switch (id) {
        case QGP_nUSEUSERSETTINGS: return s.tiers.useUserSettings;
        case QGP_nCUSTOMIZEHOSTSETTINGS: return s.tiers.customizeHostSettings;
        // MarksChart() is false for this row alone in the switch, so a host can set or clear the
        // flag without the chart counting as changed.
        case QGP_nCHANGEDBYUSER: return Property(s.tiers.changedByUser).Unmarked();
        case QGP_nVIEWINGSTYLE: return host.viewingStyle;
        case QGP_nUSERVIEWINGSTYLE: return user.viewingStyle;
        case QGP_nDATASHADOWS: return host.dataShadows;
        case QGP_nUSERDATASHADOWS: return user.dataShadows;
        case QGP_nFONTSIZE: return host.fontSize;
        case QGP_nUSERFONTSIZE: return user.fontSize;
        case QGP_nDATAPRECISION: return Precision(host.dataPrecision, s.text.maxDataPrecision);
        case QGP_nUSERDATAPRECISION: return Precision(user.dataPrecision, s.text.maxDataPrecision);
        case QGP_nSHOWANNOTATIONS: return host.showAnnotations;
        case QGP_nUSERSHOWANNOTATIONS: return user.showAnnotations;
        case QGP_nMARKDATAPOINTS: return host.markDataPoints;
        case QGP_nUSERMARKDATAPOINTS: return user.markDataPoints;
        case QGP_nTIEREDFLAG: return host.tieredFlag;
        case QGP_nUSERTIEREDFLAG: return user.tieredFlag;
        // A negative count becomes 0 instead of being refused, and there is no upper limit: -4 is
        // stored as 0, while 7 stays 7 even if the chart has fewer subsets.
        case QGP_nSUBSETSTOGRAPH: return Clamped(host.subsetsToGraph, 0);
        case QGP_nUSERSUBSETSTOGRAPH: return Clamped(user.subsetsToGraph, 0);
        // An empty Property tests false, which is FindIn's sign to ask the next section. The
        // defaults of ColorRow, FontRow and StyleRow serve the same end.
        default: return {};
    }
}

Property ColorRow(ChartState& s, UINT id) {
    Look& host = s.look.host;
    Look& user = s.look.user;
    switch (id) {
        // For the desk, the fore color is the fill and the back color is the text. The user, mono
        // and working rows below keep this pairing, so it has to change in all of them or in none.
        case QGP_dwDESKFORECOLOR: return host.colors.deskFill;
        case QGP_dwDESKBACKCOLOR: return host.colors.deskText;
        case QGP_dwSHADOWCOLOR: return host.colors.shadow;
        case QGP_dwGRAPHFORECOLOR: return host.colors.graphFore;
        case QGP_dwGRAPHBACKCOLOR: return host.colors.graphBack;
        case QGP_dwTABLEFORECOLOR: return host.colors.tableFore;
        case QGP_dwTABLEBACKCOLOR: return host.colors.tableBack;
        case QGP_dwUSERDESKFORECOLOR: return user.colors.deskFill;
        case QGP_dwUSERDESKBACKCOLOR: return user.colors.deskText;
        case QGP_dwUSERSHADOWCOLOR: return user.colors.shadow;
        case QGP_dwUSERGRAPHFORECOLOR: return user.colors.graphFore;
        case QGP_dwUSERGRAPHBACKCOLOR: return user.colors.graphBack;
        case QGP_dwUSERTABLEFORECOLOR: return user.colors.tableFore;
        case QGP_dwUSERTABLEBACKCOLOR: return user.colors.tableBack;
        case QGP_dwMONODESKFORECOLOR: return host.monoColors.deskFill;
        case QGP_dwMONODESKBACKCOLOR: return host.monoColors.deskText;
        case QGP_dwMONOSHADOWCOLOR: return host.monoColors.shadow;
        case QGP_dwMONOGRAPHFORECOLOR: return host.monoColors.graphFore;
        case QGP_dwMONOGRAPHBACKCOLOR: return host.monoColors.graphBack;
        case QGP_dwMONOTABLEFORECOLOR: return host.monoColors.tableFore;
        case QGP_dwMONOTABLEBACKCOLOR: return host.monoColors.tableBack;
        case QGP_dwUSERMONODESKFORECOLOR: return user.monoColors.deskFill;
        case QGP_dwUSERMONODESKBACKCOLOR: return user.monoColors.deskText;
        case QGP_dwUSERMONOSHADOWCOLOR: return user.monoColors.shadow;
        case QGP_dwUSERMONOGRAPHFORECOLOR: return user.monoColors.graphFore;
        case QGP_dwUSERMONOGRAPHBACKCOLOR: return user.monoColors.graphBack;
        case QGP_dwUSERMONOTABLEFORECOLOR: return user.monoColors.tableFore;
        case QGP_dwUSERMONOTABLEBACKCOLOR: return user.monoColors.tableBack;
        // ReadOnly copies the color into a Number without a setter. Returning the bare field, as
        // the rows above do, would let a host write into the working colors.
        case QGP_dwWORKINGDESKFORECOLOR: return ReadOnly(s.work.colors.deskFill);
        case QGP_dwWORKINGDESKBACKCOLOR: return ReadOnly(s.work.colors.deskText);
        case QGP_dwWORKINGSHADOWCOLOR: return ReadOnly(s.work.colors.shadow);
        case QGP_dwWORKINGGRAPHFORECOLOR: return ReadOnly(s.work.colors.graphFore);
        case QGP_dwWORKINGGRAPHBACKCOLOR: return ReadOnly(s.work.colors.graphBack);
        case QGP_dwWORKINGTABLEFORECOLOR: return ReadOnly(s.work.colors.tableFore);
        case QGP_dwWORKINGTABLEBACKCOLOR: return ReadOnly(s.work.colors.tableBack);
        default: return {};
    }
}

Property FontRow(ChartState& s, UINT id) {
    Look& host = s.look.host;
    Look& user = s.look.user;
    switch (id) {
        // Text refers to the string itself and carries the length limit along; nothing is measured
        // or cut here, so the code that uses the row has to apply the limit.
        case QGP_szMAINTITLEFONT: return Text{host.mainTitleFont.face, kMaxFaceLength};
        case QGP_nMAINTITLEBOLD: return host.mainTitleFont.bold;
        case QGP_nMAINTITLEITALIC: return host.mainTitleFont.italic;
        case QGP_nMAINTITLEUNDERLINE: return host.mainTitleFont.underline;
        case QGP_szSUBTITLEFONT: return Text{host.subTitleFont.face, kMaxFaceLength};
        case QGP_nSUBTITLEBOLD: return host.subTitleFont.bold;
        case QGP_nSUBTITLEITALIC: return host.subTitleFont.italic;
        case QGP_nSUBTITLEUNDERLINE: return host.subTitleFont.underline;
        case QGP_szLABELFONT: return Text{host.labelFont.face, kMaxFaceLength};
        case QGP_nLABELBOLD: return host.labelFont.bold;
        case QGP_nLABELITALIC: return host.labelFont.italic;
        case QGP_nLABELUNDERLINE: return host.labelFont.underline;
        case QGP_szTABLEFONT: return Text{host.tableFont.face, kMaxFaceLength};
        case QGP_szUSERMAINTITLEFONT: return Text{user.mainTitleFont.face, kMaxFaceLength};
        case QGP_nUSERMAINTITLEBOLD: return user.mainTitleFont.bold;
        case QGP_nUSERMAINTITLEITALIC: return user.mainTitleFont.italic;
        case QGP_nUSERMAINTITLEUNDERLINE: return user.mainTitleFont.underline;
        case QGP_szUSERSUBTITLEFONT: return Text{user.subTitleFont.face, kMaxFaceLength};
        case QGP_nUSERSUBTITLEBOLD: return user.subTitleFont.bold;
        case QGP_nUSERSUBTITLEITALIC: return user.subTitleFont.italic;
        case QGP_nUSERSUBTITLEUNDERLINE: return user.subTitleFont.underline;
        case QGP_szUSERLABELFONT: return Text{user.labelFont.face, kMaxFaceLength};
        case QGP_nUSERLABELBOLD: return user.labelFont.bold;
        case QGP_nUSERLABELITALIC: return user.labelFont.italic;
        case QGP_nUSERLABELUNDERLINE: return user.labelFont.underline;
        case QGP_szUSERTABLEFONT: return Text{user.tableFont.face, kMaxFaceLength};
        // The rows from here on have no twin for the user: charset, fixed fonts and scales are
        // held once for the chart, outside both looks.
        case QGP_nCHARSET: return s.fonts.charset;
        case QGP_nFIXEDFONTS: return s.fonts.fixedFonts;
        // A floating-point field becomes a Block with its address and size instead of a Number. It
        // is therefore reached through QGvset and QGvget, and the number of bytes follows the
        // field's declared type.
        case QGP_fFONTSCALE: return s.fonts.fontScale;
        case QGP_fTITLESCALE: return s.fonts.titleScale;
        case QGP_fAXISTITLESCALE: return s.fonts.axisTitleScale;
        case QGP_fAXISLABELSCALE: return s.fonts.axisLabelScale;
        case QGP_fCURSORPROMPTSCALE: return s.fonts.cursorPromptScale;
        case QGP_fMULTISUBTITLESCALE: return s.fonts.multiSubTitleScale;
        case QGP_fMULTIBOTTOMTITLESCALE: return s.fonts.multiBottomTitleScale;
        case QGP_fLEGENDSCALE: return s.fonts.legendScale;
        default: return {};
    }
}

// These rows are bare fields, with no clamp and no effect after a set. The switch does not ask
// what kind of chart it serves; AcceptsProperty holds that rule, for instance that a pie takes
// QGP_dwGRIDPENCOLOR although it lies in a block of the x/y graphs.
Property StyleRow(ChartState& s, UINT id) {
    switch (id) {
        case QGP_nBORDERSTYLE: return s.style.borderStyle;
        case QGP_nBITMAPGRADIENTMODE: return s.style.bitmapGradientMode;
        case QGP_nMONOWITHSYMBOLS: return s.style.monoWithSymbols;
        case QGP_dwHATCHBACKCOLOR: return s.style.hatchBackColor;
        case QGP_nGRIDPENSTYLE: return s.style.gridPenStyle;
        case QGP_dwGRIDPENCOLOR: return s.style.gridPenColor;
        case QGP_nEVENPENWIDTHS: return s.style.evenPenWidths;
        case QGP_nNOCLIPPING: return s.style.noClipping;
        case QGP_nNOSYMBOLALIGN: return s.style.noSymbolAlign;
        case QGP_nFIXEDBARWIDTH: return s.style.fixedBarWidth;
        case QGP_nLEFTMARGIN: return s.margins.left;
        case QGP_nRIGHTMARGIN: return s.margins.right;
        case QGP_nTOPMARGIN: return s.margins.top;
        case QGP_nBOTTOMMARGIN: return s.margins.bottom;
        case QGP_nPIEDEPTHX: return s.pieShading.depthX;
        case QGP_nPIEDEPTHY: return s.pieShading.depthY;
        case QGP_nPIESHADINGDIVISOR: return s.pieShading.divisor;
        case QGP_nPIESHADINGSTEPS: return s.pieShading.steps;
        default: return {};
    }
}

Property BackgroundRow(ChartState& s, UINT id) {
    switch (id) {
        case QGP_dwDESKGRADIENTSTART: return s.backgrounds.desk.gradientStart;
        case QGP_dwDESKGRADIENTEND: return s.backgrounds.desk.gradientEnd;
        case QGP_nDESKGRADIENTSTYLE: return s.backgrounds.desk.gradientStyle;
        case QGP_szDESKBMPFILENAME: return BitmapName(s.backgrounds.desk);
        case QGP_nDESKBMPSTYLE: return s.backgrounds.desk.bitmapStyle;
        case QGP_dwTABLEGRADIENTSTART: return s.backgrounds.table.gradientStart;
        case QGP_dwTABLEGRADIENTEND: return s.backgrounds.table.gradientEnd;
        case QGP_nTABLEGRADIENTSTYLE: return s.backgrounds.table.gradientStyle;
        case QGP_szTABLEBMPFILENAME: return BitmapName(s.backgrounds.table);
        case QGP_nTABLEBMPSTYLE: return s.backgrounds.table.bitmapStyle;
        // The graph's identifiers act on the first graph background. front() is evaluated for each
        // identifier that reaches this default, even one that has nothing to do with backgrounds,
        // so the list must hold at least one element whenever a property is looked up this far.
        default: return GraphBackgroundProperty(s.backgrounds.graph.front(), id);
    }
}

}  // namespace

// Kept outside the unnamed namespace and given a Background instead of the ChartState, so that the
// same identifiers can be applied to a graph background other than the first.
Property GraphBackgroundProperty(Background& background, UINT id) {
    switch (id) {
        case QGP_dwGRAPHGRADIENTSTART: return background.gradientStart;
        case QGP_dwGRAPHGRADIENTEND: return background.gradientEnd;
        case QGP_nGRAPHGRADIENTSTYLE: return background.gradientStyle;
        case QGP_szGRAPHBMPFILENAME: return BitmapName(background);
        case QGP_nGRAPHBMPSTYLE: return background.bitmapStyle;
        default: return {};
    }
}

// The sections are asked from left to right and the first row found wins: QGP_nDESKBMPSTYLE misses
// in four of them before BackgroundRow answers. The compiler rejects a repeated `case` within one
// switch but not across two, where the earlier section would hide the later one. If none answers,
// the empty result sends RBaseEnt::FindProperty on to ContentProperty.
Property LookProperty(ChartState& s, UINT id) {
    return FindIn(s, id, OptionRow, ColorRow, FontRow, StyleRow, BackgroundRow);
}

}  // namespace qg
