// The exported function that converts between client pixels and the values of the axes.
#include "api/Frame.h"
#include "interaction/Coordinates.h"
#include "xygraph/BaseGrph.h"

using namespace qg;

// Hosts rely on finding their inputs changed: a pixel turns into image units, values into offsets.
int WINAPI QGconvpixeltograph(HWND handle, int* axis, int* px, int* py, double* x, double* y, int rightAxis,
                              int topAxis, int toPixel) {
    return WithChart(handle, 0, [&](RBaseEnt& any) {
        // A 3-D graph has no axes of this kind, and leaves everything as it is.
        if (any.ObjectType() == QGO_SGRAPH3D) {
            return true;
        }
        const auto* chart = dynamic_cast<const BaseGrph*>(&any);
        const ClientArea client = ClientArea::Of(any.Handle());
        if (!axis || !px || !py || !x || !y || !chart || client.Empty()) {
            return false;
        }
        const YSide ySide = rightAxis ? YSide::Right : YSide::Left;
        const XSide xSide = topAxis ? XSide::Top : XSide::Bottom;

        if (toPixel) {
            const std::optional<PlacedValue> placed =
                PlaceValue(chart->State(), chart->Xy(), client, {*axis, ySide, xSide}, {*x, *y});
            if (placed) {
                *x = placed->offset.x;
                *y = placed->offset.y;
                *px = placed->pixel.x;
                *py = placed->pixel.y;
            }
            return placed.has_value();
        }

        const Point image = *client.ToImage({*px, *py});
        const AxisReading reading = ReadAxes(chart->State(), chart->Xy(), image, *axis, ySide, xSide);
        *px = image.x;
        *py = image.y;
        *axis = reading.axis;
        if (reading.value) {
            *x = reading.value->x;
            *y = reading.value->y;
        }
        return reading.value.has_value();
    });
}
