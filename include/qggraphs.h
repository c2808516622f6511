/* QGGraphs: the public interface of qggrap32.dll, for C99 and C++ hosts.
 *
 * A host creates a chart (QGcreate), describes it through numbered properties (QGnset, QGszset, QGvset
 * and their kin), and lets it reinitialise and rebuild its image, which by default happens by itself at
 * the next paint. Texts have one byte per character. Call everything on the thread that owns the chart.
 *
 * Unless a function says otherwise it returns 1 on success and 0 on failure. The reason for a failure
 * goes to the debugger output (the QGERR_ messages) while diagnostics are switched on. */
#ifndef QGGRAPHS_H
#define QGGRAPHS_H

#include <windows.h>

#include "qggraphs/constants.h"
#include "qggraphs/properties.h"
#include "qggraphs/records.h"

#ifdef QGGRAPHS_BUILD
#define QGAPI /* the library exports through its module-definition file */
#else
#define QGAPI __declspec(dllimport)
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Life cycle ---- */

/* Creates a chart of a QGO_ object type as a child of `parent`, or without a window when `parent` is null.
 * Given the handle of a live chart instead of a type, creates that chart's window anew and keeps its
 * properties. `rect` and a nonzero `controlId` are required. Returns the chart's handle, or null. */
QGAPI HWND WINAPI QGcreate(UINT_PTR typeOrChart, DWORD style, const RECT* rect, HWND parent, UINT controlId);
/* Creates a visible child chart from a file of QGsavetofile and builds its image. Null on failure. */
QGAPI HWND WINAPI QGcreatefromfile(const char* fileName, HWND parent, const RECT* rect, UINT controlId);
/* Destroys the chart and its window. Needed even when the window has gone with its parent. */
QGAPI int WINAPI QGdestroy(HWND chart);
/* Gives every property its default again. */
QGAPI int WINAPI QGreset(HWND chart);

/* ---- Properties ----
 * The prefix of an identifier says which functions take it: QGP_n and QGP_dw the numeric pair, QGP_sz the
 * string pair, and every prefix the array functions that suit its shape. */

/* Whether charts of this object type accept the identifier; says why not through a diagnostic. */
QGAPI int WINAPI QGValidateProperty(int objectType, UINT id);
/* Sets an integer, colour or handle property. */
QGAPI int WINAPI QGnset(HWND chart, UINT id, int value);
/* Its value; 0 for an identifier the chart's type refuses, -1 for an unknown identifier or handle. */
QGAPI int WINAPI QGnget(HWND chart, UINT id);
/* Sets a text, cut to the property's longest length, or a list of labels separated by tabs. */
QGAPI int WINAPI QGszset(HWND chart, UINT id, const char* text);
/* Copies a text and its terminating zero; `buffer` must hold the property's longest length plus one. */
QGAPI int WINAPI QGszget(HWND chart, UINT id, char* buffer);

/* Replaces an array by `count` elements, or sets a float, a double or a record from `data`. */
QGAPI int WINAPI QGvset(HWND chart, UINT id, const void* data, int count);
/* Copies the whole value and returns 0; with a null `dest` returns its size in bytes. -1 on failure. */
QGAPI int WINAPI QGvget(HWND chart, UINT id, void* dest);
/* Sets `count` elements from `start` on, growing the array: from `data`, or all to the value at `fill`. */
QGAPI int WINAPI QGvsetEx(HWND chart, UINT id, int start, int count, const void* data, const void* fill);
/* Copies `count` elements from `start` on. */
QGAPI int WINAPI QGvgetEx(HWND chart, UINT id, int start, int count, void* dest);

/* Sets one element, growing the array. Cell -1 resizes the array to the value instead. */
QGAPI int WINAPI QGvsetcell(HWND chart, UINT id, int cell, const void* value);
/* Copies one element. */
QGAPI int WINAPI QGvgetcell(HWND chart, UINT id, int cell, void* value);
/* QGvsetcell for arrays of rows and columns: subsets and points, table cells, custom menu items. */
QGAPI int WINAPI QGvsetcellEx(HWND chart, UINT id, int row, int column, const void* value);
/* QGvgetcell for arrays of rows and columns. */
QGAPI int WINAPI QGvgetcellEx(HWND chart, UINT id, int row, int column, void* value);

/* Sets the common settings at once, exactly as given: nothing is clamped. */
QGAPI int WINAPI QGsetglobal(HWND chart, const GlobalPropsRecord* record);
/* Reads the common settings at once. */
QGAPI int WINAPI QGgetglobal(HWND chart, GlobalPropsRecord* record);

/* Kept for older hosts: these six ignore both arguments and return 1. */
QGAPI int WINAPI QGsetgraph(HWND chart, void* ignored);
QGAPI int WINAPI QGgetgraph(HWND chart, void* ignored);
QGAPI int WINAPI QGsetsgraph(HWND chart, void* ignored);
QGAPI int WINAPI QGgetsgraph(HWND chart, void* ignored);
QGAPI int WINAPI QGsetpiechart(HWND chart, void* ignored);
QGAPI int WINAPI QGgetpiechart(HWND chart, void* ignored);

/* ---- The image ---- */

/* Validates the properties and rebuilds all that derives from them; the image is then out of date. */
QGAPI int WINAPI QGreinitialize(HWND chart);
/* Only takes the settings that the end user can change anew from the host's or the user's copy. */
QGAPI int WINAPI QGreinitializecustoms(HWND chart);
/* Builds the image for a size in pixels; 0 by 0 is the size of the window that shows the chart. */
QGAPI int WINAPI QGresetimage(HWND chart, int width, int height);
/* Builds the image for a device area whose top-left corner is (x, y). */
QGAPI int WINAPI QGresetimageEx(HWND chart, int width, int height, int x, int y);
/* Adds `count` points from `firstPoint` on to the present image without building it anew. */
QGAPI int WINAPI QGpartialresetimage(HWND chart, int firstPoint, int count);
/* The image, brought up to date, or null. It stays the chart's and is deleted by the next build. */
QGAPI HMETAFILE WINAPI QGgetmeta(HWND chart);
/* Paints the bitmap and gradient backgrounds into `rect` of `target`, for hosts that play the image. */
QGAPI int WINAPI QGbitmapandgradients(HWND chart, HDC reference, HDC target, const RECT* rect);
/* Makes the off-screen surface anew at the size of the chart's window. */
QGAPI int WINAPI QGallocateindmemory(HWND chart);
/* Draws the data cursor; mode 0 draws it as a paint does. `dc` may be null. */
QGAPI int WINAPI QGdrawcursor(HWND chart, HDC dc, int mode);
/* Draws table annotation 0..19 at once, without a rebuild. `dc` may be null. */
QGAPI int WINAPI QGdrawtable(HWND chart, int table, HDC dc);

/* ---- Positions ---- */

/* Tests a client point; the result is in QGP_naHOTSPOTDATA, where kind 0 means that nothing was hit. */
QGAPI int WINAPI QGgethotspot(HWND chart, int x, int y);
/* Converts the client point (*px, *py) into the values (*x, *y) and the axis under it or, with `toPixel`,
 * the values on *axis into a client point. `rightAxis` and `topAxis` choose the right Y and top X axes. */
QGAPI int WINAPI QGconvpixeltograph(HWND chart, int* axis, int* px, int* py, double* x, double* y,
                                    int rightAxis, int topAxis, int toPixel);

/* ---- Storing and loading ---- */

/* Stores the properties in a new global block, which the caller frees. *size must be at most 65535 on
 * entry and receives the length. */
QGAPI int WINAPI QGstore(HWND chart, HGLOBAL* block, DWORD* size);
/* QGstore without the data and label arrays. */
QGAPI int WINAPI QGstorepartial(HWND chart, HGLOBAL* block, DWORD* size);
/* Loads a block of QGstore from a chart of the same type. It neither frees the block nor reinitialises. */
QGAPI int WINAPI QGload(HWND chart, HGLOBAL* block);
/* Loads a block of QGstorepartial. */
QGAPI int WINAPI QGloadpartial(HWND chart, HGLOBAL* block);
/* Writes a chart file. */
QGAPI int WINAPI QGsavetofile(HWND chart, const char* fileName);
/* Loads a chart file of the chart's own type, reinitialises and rebuilds. */
QGAPI int WINAPI QGloadfromfile(HWND chart, const char* fileName);
/* Writes a serialised chart file for other programs; the library does not read this form. */
QGAPI int WINAPI QGserializetofile(HWND chart, const char* fileName);

/* ---- Exporting and printing ----
 * Bitmaps, JPEG and PNG images are sized in pixels. */

/* Places the image on the clipboard as a metafile picture. */
QGAPI int WINAPI QGcopymetatoclipboard(HWND chart, const SIZE* size);
/* Writes a placeable Windows metafile. */
QGAPI int WINAPI QGcopymetatofile(HWND chart, const SIZE* size, const char* fileName);
/* Places the image on the clipboard as a bitmap. */
QGAPI int WINAPI QGcopybitmaptoclipboard(HWND chart, const SIZE* size);
/* Writes a BMP file. */
QGAPI int WINAPI QGcopybitmaptofile(HWND chart, const SIZE* size, const char* fileName);
/* The same as QGcopybitmaptoclipboard: the clipboard receives a bitmap. */
QGAPI int WINAPI QGcopyjpegtoclipboard(HWND chart, const SIZE* size);
/* Writes a JPEG file. */
QGAPI int WINAPI QGcopyjpegtofile(HWND chart, const SIZE* size, const char* fileName);
/* Encodes a JPEG image into a new global block, which the caller frees. Returns its length, or 0. */
QGAPI DWORD WINAPI QGcopyjpegtohglobal(HWND chart, const SIZE* size, HGLOBAL* block);
/* Places the image on the clipboard in the registered format "PNG". */
QGAPI int WINAPI QGcopypngtoclipboard(HWND chart, const SIZE* size);
/* Writes a PNG file. */
QGAPI int WINAPI QGcopypngtofile(HWND chart, const SIZE* size, const char* fileName);
/* Encodes a PNG image into a new global block, which the caller frees. Returns its length, or 0. */
QGAPI DWORD WINAPI QGcopypngtohglobal(HWND chart, const SIZE* size, HGLOBAL* block);
/* Places the chart on the clipboard as an embedded OLE 1 object. */
QGAPI int WINAPI QGcopyoletoclipboard(HWND chart, const SIZE* size);
/* Prints one page without any dialog, on `printer` or, when that is null, on the default printer. The
 * size is in 0.01 mm, 0 by 0 for the full page. `orientation` serves the default printer only: 0 keeps
 * the printer's, 2 is portrait, anything else landscape. */
QGAPI int WINAPI QGprintgraph(HWND chart, HDC printer, int width, int height, int orientation);

/* ---- Dialogs and the menu ---- */

/* Opens the customisation dialog and returns its result: 0 when modeless, -1 for an unknown handle. */
QGAPI int WINAPI QGlaunchcustomize(HWND chart);
/* The same, on the page named by its switch, such as QGP_nALLOWCOLORPAGE. */
QGAPI int WINAPI QGlaunchcustomizeEx(HWND chart, int pageId);
/* The same, with the colour page. */
QGAPI int WINAPI QGlaunchcolordialog(HWND chart);
/* The same, with the font page. */
QGAPI int WINAPI QGlaunchfontdialog(HWND chart);
/* Opens the export dialog. */
QGAPI int WINAPI QGlaunchexport(HWND chart);
/* Opens the print dialog, for the full page or for `size` in 0.01 mm, which may be null. */
QGAPI int WINAPI QGlaunchprintdialog(HWND chart, int fullPage, const SIZE* size);
/* Shows a copy of the chart over the whole screen. */
QGAPI int WINAPI QGlaunchmaximize(HWND chart);
/* Opens the text-export dialog, for the clipboard or for a file. `fileName` may be null. */
QGAPI int WINAPI QGlaunchtextexport(HWND chart, int toFile, const char* fileName);
/* Shows the popup menu, if it is allowed. */
QGAPI int WINAPI QGlaunchpopupmenu(HWND chart, const POINT* clientPoint);

/* ---- Serial dates ----
 * A serial date counts days, with the time of day as its fraction. `mode` is a QGSD_ value. */

/* Writes the serial date of `date`. Days beyond the month's length carry over. */
QGAPI void WINAPI QGcreateserialdate(double* serial, const DateTimeRecord* date, int mode);
/* Splits a serial date. A serial below 1 sets the time only. */
QGAPI void WINAPI QGdecipherserialdate(const double* serial, DateTimeRecord* date, int mode);

/* ---- Services for the host's message loop ---- */

/* Lets the library's modeless dialogs handle the keyboard. True when the message was consumed. */
QGAPI BOOL WINAPI QGfilterdllmsg(MSG* msg);
/* Gives the library its idle time. */
QGAPI int WINAPI QGprocessdllidle(void);
/* The 16-bit help context of a chart or of a control in one of the library's dialogs, or 0. */
QGAPI int WINAPI QGgethelpcontext(HWND window);
/* Writes a QGERR_ message to the debugger output while diagnostics are switched on. */
QGAPI void WINAPI QGDebugOutput(int messageId);

#ifdef __cplusplus
}
#endif

#endif
