/* Graphs: subsets over labelled or dated points. */
#include <math.h>

#include "gallery.h"

/* Describes five charts by setting properties on a chart that already has the house style. Each
   function sets titles and shape, then data, labels and plotting method. Data arrays go subset by
   subset, so their dimensions must agree with SetShape, and lists of labels are one string with
   tabs between the entries. SharePrice makes up its data from Noise, whose generator SetHouseStyle
   has seeded, so its figures repeat. */
static const char months[] = "Jan\tFeb\tMar\tApr\tMay\tJun\tJul\tAug\tSep\tOct\tNov\tDec";

void RegionalSales(HWND chart) {
    /* One row for each region and one column for each month. QGvset takes them as 18 values in a
       row, the first six for Europe. */
    const float units[3][6] = {
        {412, 388, 455, 502, 547, 610}, {305, 342, 338, 391, 420, 468}, {168, 190, 236, 251, 297, 352}};
    SetTitles(chart, "Regional Sales", "Units shipped in the first half-year");
    SetShape(chart, 3, 6);
    QGvset(chart, QGP_faYDATA, units, 3 * 6);
    QGszset(chart, QGP_szaSUBSETLABELS, "Europe\tAmericas\tAsia");
    QGszset(chart, QGP_szaPOINTLABELS, months);
    QGszset(chart, QGP_szXAXISLABEL, "Month");
    QGszset(chart, QGP_szYAXISLABEL, "Units");
    QGnset(chart, QGP_nPLOTTINGMETHOD, QGPM_BAR);
    QGnset(chart, QGP_nGRAPHTABLEMODE, QGGT_BOTH);
    QGnset(chart, QGP_nGRIDLINECONTROL, QGGL_YAXIS);
    StartYAtZero(chart);
}

void Climate(HWND chart) {
    const float values[2][12] = {{67, 56, 60, 48, 62, 71, 84, 89, 78, 85, 81, 79},
                                 {3.6f, 3.9f, 6.5f, 9.8f, 13.4f, 16.2f, 18.3f, 17.9f, 14.7f, 10.9f, 7, 4.2f}};
    /* One entry per subset. QGPM_RIGHTAXIS is added to the method and gives the temperatures their
       own scale: at most 18.3, they would lie flat beside rainfall of up to 89. */
    const int methods[] = {QGPM_BAR, QGPM_POINTSPLUSSPLINE + QGPM_RIGHTAXIS};
    const int lines[] = {QGLT_THIN, QGLT_MEDIUM};
    SetTitles(chart, "A Maritime Climate", "Bars and a spline on two scales");
    SetShape(chart, 2, 12);
    QGvset(chart, QGP_faYDATA, values, 2 * 12);
    QGvset(chart, QGP_naSUBSETPLOTTINGMETHODS, methods, COUNT(methods));
    QGvset(chart, QGP_naSUBSETLINESTYLES, lines, COUNT(lines));
    QGszset(chart, QGP_szaSUBSETLABELS, "Rainfall\tTemperature");
    QGszset(chart, QGP_szaPOINTLABELS, months);
    QGszset(chart, QGP_szXAXISLABEL, "");
    QGszset(chart, QGP_szYAXISLABEL, "Millimetres");
    QGszset(chart, QGP_szRYAXISLABEL, "Degrees Celsius");
    QGnset(chart, QGP_nGRIDLINECONTROL, QGGL_NONE);
    StartYAtZero(chart);
}

void EnergyMix(HWND chart) {
    /* The areas add up, so the top edge shows the total: 61 + 34 + 9 + 2 = 106 in 2010 and 141 in
       2024. */
    const float output[4][8] = {{61, 58, 52, 47, 40, 33, 29, 22},
                                {34, 36, 39, 41, 44, 42, 40, 38},
                                {9, 12, 16, 21, 27, 35, 41, 50},
                                {2, 3, 5, 8, 12, 17, 24, 31}};
    SetTitles(chart, "Electricity by Source", "Stacked areas");
    SetShape(chart, 4, 8);
    QGvset(chart, QGP_faYDATA, output, 4 * 8);
    QGszset(chart, QGP_szaSUBSETLABELS, "Coal\tGas\tWind\tSolar");
    QGszset(chart, QGP_szaPOINTLABELS, "2010\t2012\t2014\t2016\t2018\t2020\t2022\t2024");
    QGszset(chart, QGP_szXAXISLABEL, "Year");
    QGszset(chart, QGP_szYAXISLABEL, "Terawatt hours");
    QGnset(chart, QGP_nSTACKEDLATERPASS, FALSE); /* allows the stacked methods */
    QGnset(chart, QGP_nPLOTTINGMETHOD, QGPM_AREASTACKED);
}

void SurveyAnswers(HWND chart) {
    /* Each column adds up to 300 answers. The chart shows shares of that sum, so 212 pleased with
       the quality become about 71 percent. */
    const float answers[3][5] = {{212, 168, 143, 120, 74}, {61, 84, 97, 88, 102}, {27, 48, 60, 92, 124}};
    SetTitles(chart, "Customer Survey", "Horizontal bars, stacked to 100 percent");
    SetShape(chart, 3, 5);
    QGvset(chart, QGP_faYDATA, answers, 3 * 5);
    QGszset(chart, QGP_szaSUBSETLABELS, "Pleased\tNeutral\tDispleased");
    QGszset(chart, QGP_szaPOINTLABELS, "Quality\tSupport\tDelivery\tManuals\tPrice");
    QGszset(chart, QGP_szXAXISLABEL, "");
    QGszset(chart, QGP_szYAXISLABEL, "Answers");
    QGnset(chart, QGP_nSTACKEDLATERPASS, FALSE);
    /* Stacked horizontal bars have a switch of their own, besides the one that EnergyMix also
       sets. */
    QGnset(chart, QGP_nALLOWHORZBARSTACKED, TRUE);
    QGnset(chart, QGP_nPLOTTINGMETHOD, QGPM_HORZBARSTACKEDPERCENT);
}

void SharePrice(HWND chart) {
    /* The first five names are subset numbers from 0 to 4, and their order matters: the four
       prices form the candles and must come before the volume, as subsetsPerAxis splits them
       there. */
    enum { High, Low, Open, Close, Volume, Days = 65 };
    /* The first axis takes subsets 0 to 3 and the second takes subset 4. The counts add up to the
       five subsets of SetShape, and the shares below to 1. */
    const int subsetsPerAxis[] = {4, 1};
    const float shares[] = {0.75f, 0.25f};
    const DateTimeRecord firstDay = {.month = 1, .day = 6, .year = 125};
    double start = 0, price = 84;

    SetTitles(chart, "Share Price", "Candles over volume; drag to zoom, Z to undo");
    SetShape(chart, 5, Days);
    for (int day = 0; day < Days; ++day) {
        /* Each day opens at the close of the day before. */
        const double open = price;
        /* A day's move lies between -1.75 and 2.25, so the price tends to rise by a quarter a day. */
        price += 0.25 + 2 * Noise();
        /* The high starts from the larger of open and close and the low from the smaller, so a
           candle's body never sticks out of its range. Each Noise call takes the next random
           number, so adding, removing or moving one changes all later values. */
        SetCell(chart, QGP_faYDATA, High, day, fmax(open, price) + fabs(Noise()));
        SetCell(chart, QGP_faYDATA, Low, day, fmin(open, price) - fabs(Noise()));
        SetCell(chart, QGP_faYDATA, Open, day, open);
        SetCell(chart, QGP_faYDATA, Close, day, price);
        /* Large moves bring large volume. The result stays between 220 and 830, so no bar is
           negative. */
        SetCell(chart, QGP_faYDATA, Volume, day, 300 + 200 * fabs(price - open) + 80 * Noise());
    }
    QGcreateserialdate(&start, &firstDay, QGSD_FROM1899);
    SetDouble(chart, QGP_dSESSIONSTART, start);
    QGnset(chart, QGP_nDATETIMEMODE, QGSD_FROM1899);
    QGnset(chart, QGP_nDATEDATAINTERVAL, QGDI_DAY);
    /* Five points make a week, so the 65 days span 13 weeks without empty places on the axis. */
    QGnset(chart, QGP_nSKIPWEEKENDS, TRUE);
    QGszset(chart, QGP_szXAXISLABEL, "");
    QGnset(chart, QGP_nSHOWLEGEND, FALSE);
    QGnset(chart, QGP_nZOOMSTYLE, QGZS_HORIZONTAL);

    QGvset(chart, QGP_naMULTIAXESSUBSETS, subsetsPerAxis, COUNT(subsetsPerAxis));
    QGvset(chart, QGP_faMULTIAXESPROPORTIONS, shares, COUNT(shares));
    QGnset(chart, QGP_nMULTIAXISSTYLE, QGMA_SEPARATED);
    QGnset(chart, QGP_nALLOWAXISRESIZE, TRUE);
    QGnset(chart, QGP_nPLOTTINGMETHOD, QGPM_HIGHLOW);
    QGnset(chart, QGP_nHIGHLOWSTYLE, QGHL_CANDLESTICK);
    QGszset(chart, QGP_szYAXISLABEL, "Price");
    /* From here on the settings go to the second axis. The method and the Y label are therefore
       set twice, first for the price and now for the volume, and a line moved across this one
       would change the wrong axis. */
    QGnset(chart, QGP_nWORKINGAXIS, 1);
    QGnset(chart, QGP_nPLOTTINGMETHOD, QGPM_BAR);
    QGszset(chart, QGP_szYAXISLABEL, "Volume");
}
