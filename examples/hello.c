/* The smallest host: a window with a bar graph in it. Right-click the graph for its menu. */
#include <qggraphs.h>

/* Shared with WindowProc, and still null while CreateWindowA runs, because the chart needs that
   window as its parent. */
static HWND chart;

static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    /* The two words of lParam are the new client width and height, so the chart keeps filling the
       window. */
    if (message == WM_SIZE)
        MoveWindow(chart, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
    /* QGdestroy returns 1 on success, so the negation makes the exit code 0 then and 1 on failure. */
    if (message == WM_DESTROY)
        PostQuitMessage(!QGdestroy(chart));
    return DefWindowProcA(window, message, wParam, lParam);
}

int main(void) {
    RegisterClassA(&(WNDCLASSA){.lpfnWndProc = WindowProc, .lpszClassName = "Hello"});
    HWND window = CreateWindowA("Hello", "Hello", WS_OVERLAPPEDWINDOW, 50, 50, 800, 600, 0, 0, 0, 0);
    chart = QGcreate(QGO_GRAPH, WS_VISIBLE, &(RECT){0, 0, 800, 600}, window, 1);
    QGszset(chart, QGP_szMAINTITLE, "Revenue in 2025");
    QGszset(chart, QGP_szSUBTITLE, "");
    QGszset(chart, QGP_szXAXISLABEL, "");
    QGszset(chart, QGP_szYAXISLABEL, "Thousands of euros");
    QGszset(chart, QGP_szaPOINTLABELS, "Q1\tQ2\tQ3\tQ4");
    QGnset(chart, QGP_nPOINTS, 4);
    QGvset(chart, QGP_faYDATA, (float[]){120, 135, 160, 210}, 4);
    QGnset(chart, QGP_nPLOTTINGMETHOD, QGPM_BAR);
    QGnset(chart, QGP_nSHOWLEGEND, FALSE);
    QGvset(chart, QGP_dMANUALMINY, &(double){0}, 1); /* the window has ranged its sample data already */
    /* Only the minimum is fixed, so the bars start at 0 while the top still follows the data. */
    QGnset(chart, QGP_nMANUALSCALECONTROLY, QGSC_MIN);
    QGszset(chart, QGP_szMAINTITLEFONT, "Arial");
    QGvsetcell(chart, QGP_dwaSUBSETCOLORS, 0, &(COLORREF){RGB(31, 119, 180)});
    QGnset(chart, QGP_nDATASHADOWS, QGDS_NONE);
    QGnset(chart, QGP_nBORDERSTYLE, QGBS_LINE);
    QGnset(chart, QGP_nGRIDLINECONTROL, QGGL_YAXIS);
    QGnset(chart, QGP_nGRIDSTYLE, QGGS_DOTTED);
    QGnset(chart, QGP_dwGRAPHFORECOLOR, RGB(130, 130, 130)); /* the axes and the grid */
    /* Comes after the last property and before the window is shown, so that the first paint has
       all settings validated. */
    QGreinitialize(chart);
    ShowWindow(window, SW_SHOW);
    MSG message;
    /* GetMessageA returns 0 for WM_QUIT and -1 for an error; comparing with 0 ends the loop on
       both. */
    while (GetMessageA(&message, NULL, 0, 0) > 0)
        DispatchMessageA(&message);
    return (int)message.wParam;
}
