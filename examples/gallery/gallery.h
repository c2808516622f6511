/* The charts of the gallery. Each is one function that describes a freshly created chart. */
#ifndef GALLERY_H
#define GALLERY_H

#include <qggraphs.h>

#define COUNT(array) ((int)(sizeof(array) / sizeof *(array)))
#define PI           3.14159265358979

/* common.c */
void SetHouseStyle(HWND chart);
void SetTitles(HWND chart, const char* title, const char* subtitle);
void SetShape(HWND chart, int subsets, int points);
/* Bars stand on 0 also when the values are far from it. */
void StartYAtZero(HWND chart);
void SetDouble(HWND chart, UINT property, double value);
void SetCell(HWND chart, UINT property, int subset, int point, double value);
/* Repeatable noise between -1 and 1. */
double Noise(void);

/* graphs.c */
void RegionalSales(HWND chart);
void Climate(HWND chart);
void EnergyMix(HWND chart);
void SurveyAnswers(HWND chart);
void SharePrice(HWND chart);

/* scientific.c */
void FilterResponse(HWND chart);
void SensorCalibration(HWND chart);
void Seismogram(HWND chart);
void TerrainContours(HWND chart);

/* round.c */
void AntennaPattern(HWND chart);
void ImpedanceSweep(HWND chart);
void HouseholdBudget(HWND chart);

/* surfaces.c */
void TerrainSurface(HWND chart);
void Helices(HWND chart);
double TerrainHeight(double east, double north);

#endif
