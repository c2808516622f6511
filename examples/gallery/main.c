/* A window with a list of charts and the chosen one beside it. */
#include <stdio.h>
#include <string.h>

#include "gallery.h"

/* Shows the exhibits in a window or writes them as PNG files, both from one table and both through
   CreateExhibit. In the window, the list's selected row is the index into that table, and choosing
   another row replaces the single chart that is shown. The list, its font and that chart are kept
   in static variables, which WM_CREATE fills and later messages use. Without arguments main opens
   the window. Otherwise it reads the options and the number of failed pictures becomes the exit
   code. */
typedef struct {
    const char* name;
    int type;
    void (*describe)(HWND chart);
} Exhibit;

/* The order counts: an entry's index is its row in the list, and the index plus one begins its
   file name, as in "01 Bars and table.png". Names must therefore be usable in file names. */
static const Exhibit exhibits[] = {
    {"Bars and table", QGO_GRAPH, RegionalSales}, {"Two scales", QGO_GRAPH, Climate},
    {"Stacked areas", QGO_GRAPH, EnergyMix},      {"Horizontal bars", QGO_GRAPH, SurveyAnswers},
    {"Candles", QGO_GRAPH, SharePrice},           {"Logarithmic axis", QGO_SGRAPH, FilterResponse},
    {"Best fit", QGO_SGRAPH, SensorCalibration},  {"Many points", QGO_SGRAPH, Seismogram},
    {"Contours", QGO_SGRAPH, TerrainContours},    {"Polar", QGO_PGRAPH, AntennaPattern},
    {"Impedance", QGO_PGRAPH, ImpedanceSweep},    {"Pie", QGO_PIECHART, HouseholdBudget},
    {"Surface", QGO_SGRAPH3D, TerrainSurface},    {"Scatter", QGO_SGRAPH3D, Helices},
};

enum { ListId = 100, ChartId, ListWidth = 150 };

static HWND list;
static HFONT listFont;
/* Null until the first chart is made. The window owns it and destroys it on a change of selection
   or at the end. */
static HWND shownChart;

static HWND CreateExhibit(const Exhibit* exhibit, HWND parent, const RECT* place) {
    HWND chart = QGcreate(exhibit->type, WS_VISIBLE, place, parent, ChartId);
    /* Comes before the description, which can then override the style. It also restarts the random
       numbers, so a chart looks the same whichever charts were made before it. */
    SetHouseStyle(chart);
    exhibit->describe(chart);
    /* Comes last, when all properties are set, so that the chart is laid out with them. */
    QGreinitialize(chart);
    return chart;
}

static RECT ChartPlace(HWND window) {
    RECT place;
    GetClientRect(window, &place);
    /* Only the left edge moves, so the chart's width is right minus left: a client area 1000 wide
       leaves 850. */
    place.left = ListWidth;
    return place;
}

static void ShowChosenExhibit(HWND window) {
    const RECT place = ChartPlace(window);
    if (shownChart) {
        /* The old chart goes first, as the new one takes its place and its child ID. */
        QGdestroy(shownChart);
    }
    /* The selection must exist, since LB_GETCURSEL gives -1 without one. CreateList selects row 0
       before this is first called. */
    shownChart = CreateExhibit(&exhibits[SendMessageA(list, LB_GETCURSEL, 0, 0)], window, &place);
}

static void CreateList(HWND window) {
    list =
        CreateWindowA("LISTBOX", NULL, WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                      0, 0, 0, 0, window, (HMENU)ListId, NULL, NULL);
    NONCLIENTMETRICSA metrics = {.cbSize = sizeof metrics};
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    /* The list box does not take over the font, so the handle is kept for deletion in WM_DESTROY. */
    listFont = CreateFontIndirectA(&metrics.lfMessageFont); /* the font of dialogs and message boxes */
    SendMessageA(list, WM_SETFONT, (WPARAM)listFont, FALSE);
    for (int i = 0; i < COUNT(exhibits); ++i) {
        SendMessageA(list, LB_ADDSTRING, 0, (LPARAM)exhibits[i].name);
    }
    SendMessageA(list, LB_SETCURSEL, 0, 0);
}

static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            CreateList(window);
            /* Selecting a row by message sends no LBN_SELCHANGE, so the first chart has to be made
               explicitly. */
            ShowChosenExhibit(window);
            return 0;
        case WM_SIZE: {
            const RECT place = ChartPlace(window);
            MoveWindow(list, 0, 0, ListWidth, place.bottom, TRUE);
            /* WM_CREATE comes before the first WM_SIZE, so the list and the chart exist by now. */
            MoveWindow(shownChart, place.left, 0, place.right - place.left, place.bottom, TRUE);
            return 0;
        }
        case WM_COMMAND:
            /* The low word holds the control's ID and the high word its notification, so this one
               comparison passes over all other commands, including those of the chart. */
            if (wParam == MAKEWPARAM(ListId, LBN_SELCHANGE)) {
                ShowChosenExhibit(window);
            }
            return 0;
        case WM_DESTROY:
            QGdestroy(shownChart);
            DeleteObject(listFont);
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

static int RunWindow(void) {
    const WNDCLASSA windowClass = {
        .lpfnWndProc = WindowProc, .hCursor = LoadCursor(NULL, IDC_ARROW), .lpszClassName = "Gallery"};
    RegisterClassA(&windowClass);
    CreateWindowA("Gallery", "QGGraphs gallery: right-click or double-click a chart",
                  WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 40, 40, 1100, 700, NULL, NULL, NULL,
                  NULL);

    MSG message;
    /* GetMessageA returns 0 for WM_QUIT and -1 for an error, and both end the loop. */
    while (GetMessageA(&message, NULL, 0, 0) > 0) {
        /* The library sees each message first, and what it has handled must not be dispatched
           again. */
        if (!QGfilterdllmsg(&message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    return 0;
}

/* Exporting needs no window. With one, which nobody sees, the charts are made as the list makes them, and
   their pictures must be the same. */
static int WritePictures(const char* folder, BOOL inWindow, SIZE size) {
    const RECT place = {0, 0, size.cx, size.cy};
    HWND parent =
        inWindow ? CreateWindowA("STATIC", NULL, WS_POPUP, 0, 0, size.cx, size.cy, NULL, NULL, NULL, NULL)
                 : NULL;
    int failures = 0;
    for (int i = 0; i < COUNT(exhibits); ++i) {
        char path[MAX_PATH];
        snprintf(path, sizeof path, "%s/%02d %s.png", folder, i + 1, exhibits[i].name);
        HWND chart = CreateExhibit(&exhibits[i], parent, &place);
        /* A failure is counted and the loop goes on, so one bad file does not keep the others from
           being written. */
        if (!QGcopypngtofile(chart, &size, path)) {
            fprintf(stderr, "Cannot write %s\n", path);
            ++failures;
        }
        QGdestroy(chart);
    }
    if (parent) {
        DestroyWindow(parent);
    }
    return failures;
}

/* "gallery FOLDER" writes the charts as PNG files of 900 x 600, "gallery FOLDER window" those of charts in a
   window; a last argument such as 400x300 gives another size. */
int main(int argc, char** argv) {
    if (argc < 2) {
        return RunWindow();
    }
    BOOL inWindow = FALSE;
    SIZE size = {900, 600};
    /* The options may come in either order. Whatever is not "window" must be a size: "400x300"
       fills both numbers, while "400" fills only one and ends with the usage text. */
    for (int i = 2; i < argc; ++i) {
        if (!strcmp(argv[i], "window")) {
            inWindow = TRUE;
        } else if (sscanf(argv[i], "%ldx%ld", &size.cx, &size.cy) != 2 || size.cx < 1 || size.cy < 1) {
            fprintf(stderr, "usage: gallery [FOLDER [window] [WIDTHxHEIGHT]]\n");
            return 2;
        }
    }
    return WritePictures(argv[1], inWindow, size);
}
