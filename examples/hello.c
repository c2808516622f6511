/* The smallest host: a window with a bar graph in it. Right-click the graph for its menu. */
#include <qggraphs.h>

static HWND chart;

static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SIZE)
        MoveWindow(chart, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
    if (message == WM_DESTROY)
        PostQuitMessage(!QGdestroy(chart));
    return DefWindowProcA(window, message, wParam, lParam);
}

int main(void) {
    const WNDCLASSA windowClass = {.lpfnWndProc = WindowProc, .lpszClassName = "Hello"};
    RegisterClassA(&windowClass);
    HWND window = CreateWindowA("Hello", "Hello", WS_OVERLAPPEDWINDOW, 50, 50, 800, 600, 0, 0, 0, 0);

    const float revenue[] = {120, 135, 160, 210};
    chart = QGcreate(QGO_GRAPH, WS_VISIBLE, &(RECT){0, 0, 800, 600}, window, 1);
    QGszset(chart, QGP_szMAINTITLE, "Revenue");
    QGszset(chart, QGP_szaPOINTLABELS, "Q1\tQ2\tQ3\tQ4");
    QGnset(chart, QGP_nPLOTTINGMETHOD, QGPM_BAR);
    QGnset(chart, QGP_nPOINTS, 4);
    QGvset(chart, QGP_faYDATA, revenue, 4);
    QGreinitialize(chart);
    ShowWindow(window, SW_SHOW);

    MSG message;
    while (GetMessageA(&message, NULL, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return (int)message.wParam;
}
