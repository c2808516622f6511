// The actions of a round.
#include "fuzz/Session.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <numeric>
#include <string>
#include <utility>

#include "fuzz/Monitor.h"
#include "fuzz/Properties.h"
#include "fuzz/Samples.h"
#include "support/CrashReport.h"
#include "support/Picture.h"

namespace qg::fuzz {
namespace {

constexpr RECT kChartRect{0, 0, 480, 360};
constexpr char kExportFile[] = "export.tmp";
constexpr char kStoredFile[] = "stored.tmp";
constexpr int kFilesEvery = 16;

// The popup menus' commands: the library's own, the host's custom items, and two more of the library's.
constexpr int kFirstCommand = 52994;
constexpr int kFirstCustomCommand = 53144;
constexpr int kLastCommand = 54145;

struct Action {
    int weight;
    void (Session::*run)();
};

// The weights add up to 236, so SetHostile gets 90 turns in 236 and Recreate one. Act adds them up
// itself, so an entry can be added or changed here alone.
constexpr Action kActions[] = {
    {90, &Session::SetHostile}, {30, &Session::SetPlausible}, {1, &Session::SetGlobal},
    {8, &Session::Get},         {30, &Session::Build},        {5, &Session::BuildPartly},
    {8, &Session::Paint},       {2, &Session::Resize},        {10, &Session::Command},
    {8, &Session::Key},         {14, &Session::Mouse},        {10, &Session::Scroll},
    {8, &Session::Locate},      {3, &Session::Export},        {2, &Session::Launch},
    {4, &Session::WorkDialog},  {2, &Session::Reload},        {1, &Session::Recreate}};

// A load that fails must leave the chart as it was, to its last byte.
template <typename Load>
void LoadOrChangeNothing(HWND chart, Load load) {
    // Taken before the load, which may change the chart. The second copy is made and compared only
    // when the load returns false; an accepted load may change anything.
    const test::Bytes before = test::Stored(chart);
    if (!load() && test::Stored(chart) != before) {
        test::ReportCrash("a refused load changed the chart");
    }
}

LPARAM Packed(POINT place) {
    return MAKELPARAM(place.x, place.y);
}

}  // namespace

// The end user's lambda looks at inModalLoop each time it runs, so the callback can be set after
// construction. The chart is created in the body, once the dice and the host it needs exist.
Session::Session(Dice& dice, int type)
    : m_dice(dice),
      m_type(type),
      m_host(kChartRect.right, kChartRect.bottom),
      m_user(dice, [this] { inModalLoop ? inModalLoop() : void(); }) {
    m_chart = Create(type);
}

// The callbacks stay while the chart is destroyed and go before the last messages are pumped, so
// that those no longer run the code of a round that is over.
Session::~Session() {
    BeginStep();
    DestroyChart();
    m_host.onNotification = nullptr;
    m_host.onMessage = nullptr;
    EndUser::Pump();
}

// Takes a type number or, from Recreate, an existing chart's handle. One chart in six gets no
// parent and so no window of its own; Send, Paint, Resize and Build tell the two kinds apart with
// IsChild.
HWND Session::Create(UINT_PTR typeOrChart) {
    const bool windowed = !m_dice.OneIn(6);
    Trace("windowed", windowed);
    const HWND parent = windowed ? m_host.Window() : nullptr;
    const HWND chart = CALL(QGcreate, typeOrChart, WS_VISIBLE, &kChartRect, parent, test::kControlId);
    if (m_dice.OneIn(windowed ? 12 : 2)) {
        CALL(QGnset, chart, QGP_nHOSTWINDOW, HandleToLong(m_host.Window()));
    }
    return chart;
}

void Session::Act() {
    // Taking off the weights in table order turns the lot into an entry. Lots 0 to 89 give
    // SetHostile; 90 leaves 0 after the first entry, so it moves on to SetPlausible. The largest,
    // 235, stops at the last entry, so the pointer stays inside the table.
    int lot = m_dice.Below(std::transform_reduce(std::begin(kActions), std::end(kActions), 0, std::plus(),
                                                 std::mem_fn(&Action::weight)));
    const Action* action = kActions;
    while ((lot -= action->weight) >= 0) {
        ++action;
    }
    (this->*action->run)();
}

// The handle of a chart without a window is a small number, which the system could take for some window's.
void Session::Send(UINT message, WPARAM wParam, LPARAM lParam) {
    // The callers cast their dice before this test, so a dropped message uses up as many casts as
    // one that is sent.
    if (IsChild(m_host.Window(), m_chart)) {
        CALL(SendMessageA, m_chart, message, wParam, lParam);
    }
}

POINT Session::Place() {
    return {m_dice.Around(0, kChartRect.right), m_dice.Around(0, kChartRect.bottom)};
}

// Small targets are seldom hit by chance.
POINT Session::Target() {
    // The halves are added, rather than the sum halved, so that extreme edges can't overflow: 100
    // and 300 give 50 + 150 = 200. If the read fails, the search below takes over.
    if (RECT axis{}; m_dice.OneIn(6) && QGvget(m_chart, QGP_naAXISRECTPIXELS, &axis) == 0) {
        return {axis.left / 2 + axis.right / 2, axis.bottom};
    }
    POINT place = Place();
    for (int tries = m_dice.Pick({0, 50, 500}); tries > 0; --tries) {
        HotSpotRecord hit{};
        // The lookup leaves its result in the chart and the property read fetches it, so the two
        // calls belong together.
        QGgethotspot(m_chart, place.x, place.y);
        QGvget(m_chart, QGP_naHOTSPOTDATA, &hit);
        // A graph annotation ends the search at once, other hot spots except the plain graph once
        // in eight. When the tries run out, the last place drawn is used without a lookup.
        if (hit.kind == QGHS_GRAPHANNOTATION ||
            (hit.kind != QGHS_NONE && hit.kind != QGHS_GRAPH && m_dice.OneIn(8))) {
            break;
        }
        place = Place();
    }
    return place;
}

void Session::SetHostile() {
    const std::vector<Property>& properties = PropertiesOf(m_type);
    if (m_dice.OneIn(8)) {
        const Property data[] = {{QGP_faYDATA, "faYDATA"}, {QGP_daYDATA, "daYDATA"},
                                 {QGP_faXDATA, "faXDATA"}, {QGP_daXDATA, "daXDATA"},
                                 {QGP_faZDATA, "faZDATA"}, {QGP_daZDATA, "daZDATA"},
                                 {QGP_nPOINTS, "nPOINTS"}, {QGP_nSUBSETS, "nSUBSETS"}};
        SetProperty(m_dice, m_chart, m_dice.Pick(data), Values::Hostile);
        return;
    }
    // Neighbours work together, like a switch and its two limits.
    const int first = m_dice.Below(properties.size());
    // Sets 1, 2, 3 or 5 properties in a row, from the highest down to the first. The others get
    // hostile values, the first a plausible one half of the time. The remainder wraps round: with
    // 100 properties and first = 99, i = 2 sets number 1.
    for (int i = m_dice.Pick({0, 0, 0, 1, 2, 4}); i >= 0; --i) {
        SetProperty(m_dice, m_chart, properties[(first + i) % properties.size()],
                    i > 0 || m_dice.OneIn(2) ? Values::Hostile : Values::Plausible);
    }
}

void Session::SetPlausible() {
    SetProperty(m_dice, m_chart, m_dice.Pick(PropertiesOf(m_type)), Values::Plausible);
}

void Session::SetGlobal() {
    GlobalPropsRecord record{};
    CALL(QGgetglobal, m_chart, &record);
    const std::pair counts{record.subsets, record.points};
    for (int words = m_dice.Between(1, 40); words > 0; --words) {
        const int value = m_dice.EdgeInt();
        // Treats the record as a row of int-sized words; memcpy can write one whatever the type of
        // the field there.
        std::memcpy(
            reinterpret_cast<char*>(&record) + m_dice.Below(sizeof record / sizeof value) * sizeof value,
            &value, sizeof value);
    }
    // Counts changed with the rest mostly have the whole record refused, so they are mostly kept; now and
    // then they take values that only this record can set, below one too.
    std::tie(record.subsets, record.points) = counts;
    if (m_dice.OneIn(8)) {
        int& count = m_dice.OneIn(2) ? record.subsets : record.points;
        count = m_dice.OneIn(2) ? m_dice.EdgeInt() : m_dice.Between(-3, 2);
    }
    CALL(QGsetglobal, m_chart, &record);
}

void Session::Get() {
    GetProperty(m_dice, m_chart, m_dice.Pick(PropertiesOf(m_type)));
}

void Session::Build() {
    // Seven turns in eight reinitialize the chart, one in sixteen only its customs and one in
    // sixteen neither, so an image is also asked for with nothing between it and the latest
    // settings.
    if (!m_dice.OneIn(8)) {
        CALL(QGreinitialize, m_chart);
    } else if (m_dice.OneIn(2)) {
        CALL(QGreinitializecustoms, m_chart);
    }
    if (m_dice.OneIn(2) && IsChild(m_host.Window(), m_chart)) {
        CALL(QGresetimage, m_chart, 0, 0);
    } else if (m_dice.OneIn(8)) {
        const int side = m_dice.EdgeInt();
        CALL(QGresetimageEx, m_chart, side, side, m_dice.Around(0, 100), m_dice.Around(0, 100));
    } else {
        CALL(QGresetimage, m_chart, m_dice.Around(50, 1500), m_dice.Around(50, 1000));
    }
}

void Session::BuildPartly() {
    CALL(QGpartialresetimage, m_chart, m_dice.Around(0, 12), m_dice.Around(0, 5));
    CALL(QGdrawtable, m_chart, m_dice.Around(0, 2), nullptr);
    CALL(QGdrawcursor, m_chart, nullptr, m_dice.Around(QGDC_PAINT, QGDC_ERASE));
    if (m_dice.OneIn(4)) {
        CALL(QGallocateindmemory, m_chart);
    }
}

void Session::Paint() {
    Trace("paint");
    if (IsChild(m_host.Window(), m_chart)) {
        InvalidateRect(m_chart, nullptr, FALSE);
        EndUser::Pump();
    } else {
        test::Render(m_chart, kChartRect.right, kChartRect.bottom);
    }
}

void Session::Resize() {
    if (IsChild(m_host.Window(), m_chart)) {
        CALL(MoveWindow, m_chart, 0, 0, m_dice.Pick({0, 60, 480, 1300}), m_dice.Pick({0, 60, 360, 900}),
             FALSE);
    }
}

void Session::Command() {
    Send(WM_COMMAND,
         m_dice.OneIn(10)
             ? m_dice.Pick({kLastCommand, kLastCommand - 1, kFirstCustomCommand + m_dice.Below(100)})
             : m_dice.Between(kFirstCommand, kFirstCustomCommand),
         0);
}

void Session::Key() {
    Send(m_dice.Pick({WM_SETFOCUS, WM_SETFOCUS, WM_KILLFOCUS}), 0, 0);
    for (int keys = m_dice.Between(1, 4); keys > 0; --keys) {
        const int key = m_dice.OneIn(6) ? m_dice.Pick({m_dice.Between('A', 'Z'), m_dice.Below(256)})
                                        : m_dice.Between(VK_PRIOR, VK_DOWN);
        // WM_GETDLGCODE carries a pointer to the message in question, as the dialog manager sends
        // it. SendMessage returns only after the message is handled, so a local object lives long
        // enough.
        const MSG pending{.hwnd = m_chart, .message = WM_KEYDOWN, .wParam = static_cast<WPARAM>(key)};
        Send(WM_GETDLGCODE, key, reinterpret_cast<LPARAM>(&pending));
        Send(WM_KEYDOWN, key, 1);
        if (m_dice.OneIn(6)) {
            Send(WM_CHAR, m_dice.Between(' ', 'z'), 1);
        }
    }
}

// A drag or a click, during which anything else may happen.
void Session::Mouse() {
    const WPARAM keys = m_dice.Pick({0, 0, 0, MK_SHIFT, MK_CONTROL});
    POINT place = Target();
    Send(WM_MOUSEMOVE, keys, Packed(place));
    Send(WM_SETCURSOR, reinterpret_cast<WPARAM>(m_chart), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    const bool right = m_dice.OneIn(20);
    Send(right              ? WM_RBUTTONDOWN
         : m_dice.OneIn(10) ? WM_LBUTTONDBLCLK
                            : WM_LBUTTONDOWN,
         keys | MK_LBUTTON, Packed(place));
    for (int moves = m_dice.Below(4); moves > 0; --moves) {
        place = Place();
        Send(WM_MOUSEMOVE, keys | MK_LBUTTON, Packed(place));
        if (m_dice.OneIn(6)) {
            // Another drag or a Recreate may run here too. Send reads m_chart anew, so the rest of
            // this drag then goes to the new chart.
            Act();
        }
    }
    // One drag in ten gets no button up, so later actions meet a chart still in mid-drag.
    if (!m_dice.OneIn(10)) {
        Send(right ? WM_RBUTTONUP : WM_LBUTTONUP, keys, Packed(place));
    }
}

void Session::Scroll() {
    for (int times = m_dice.Between(1, 3); times > 0; --times) {
        // SB_ENDSCROLL is the highest scroll code, 8, so each code from 0 on can come up.
        Send(m_dice.Pick({WM_HSCROLL, WM_VSCROLL}),
             MAKEWPARAM(m_dice.Below(SB_ENDSCROLL + 1), m_dice.Around(0, 40)), 0);
    }
    Send(WM_TIMER, m_dice.Below(3), 0);
}

void Session::Locate() {
    for (int times = 0; times < 8; ++times) {
        const POINT place = Place();
        CALL(QGgethotspot, m_chart, place.x, place.y);
    }
    int axis = m_dice.Around(0, 5);
    int pixelX = Place().x;
    int pixelY = Place().y;
    double x = m_dice.EdgeDouble();
    double y = m_dice.EdgeDouble();
    CALL(QGconvpixeltograph, m_chart, &axis, &pixelX, &pixelY, &x, &y, m_dice.Below(2), m_dice.Below(2),
         m_dice.Below(2));
}

void Session::Export() {
    // A PNG image gets whatever size there is memory for, so the sizes are modest or impossible.
    const auto side = [&] {
        return m_dice.OneIn(8) ? m_dice.Pick({0, -1, 1, 2000, INT_MIN, INT_MAX}) : m_dice.Between(100, 300);
    };
    const SIZE size{side(), side()};
    Trace("size", size.cx, size.cy);
    if (m_dice.OneIn(6)) {
        // A metafile without a file name is kept in memory and serves as the printer's device
        // context. Closing it yields a second handle, which has to be deleted.
        const HDC paper = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
        CALL(QGprintgraph, m_chart, paper, m_dice.Around(0, 9000), m_dice.Around(0, 9000),
             m_dice.Around(0, 2));
        DeleteEnhMetaFile(CloseEnhMetaFile(paper));
    } else if (m_dice.OneIn(2)) {
        const auto toFile =
            m_dice.Pick({QGcopymetatofile, QGcopybitmaptofile, QGcopyjpegtofile, QGcopypngtofile});
        CALL(toFile, m_chart, &size, kExportFile);
    } else if (m_dice.OneIn(2)) {
        const auto toClipboard = m_dice.Pick(
            {QGcopymetatoclipboard, QGcopybitmaptoclipboard, QGcopypngtoclipboard, QGcopyoletoclipboard});
        CALL(toClipboard, m_chart, &size);
    } else {
        const auto toBlock = m_dice.Pick({QGcopyjpegtohglobal, QGcopypngtohglobal});
        // The block is the caller's to free once the call succeeds; after a failure nothing is
        // freed.
        if (HGLOBAL block = nullptr; CALL(toBlock, m_chart, &size, &block)) {
            GlobalFree(block);
        }
    }
}

void Session::Launch() {
    const POINT place = Place();
    const SIZE size{m_dice.Around(5000, 20000), m_dice.Around(5000, 20000)};
    switch (m_dice.Below(8)) {
        case 0:
            CALL(QGlaunchexport, m_chart);
            break;
        case 1:
            CALL(QGlaunchprintdialog, m_chart, m_dice.Below(2), &size);
            break;
        case 2:
            CALL(QGlaunchmaximize, m_chart);
            break;
        case 3:
            CALL(QGlaunchtextexport, m_chart, m_dice.Below(2), kExportFile);
            break;
        case 4:
            CALL(QGlaunchpopupmenu, m_chart, &place);
            break;
        default:
            CALL(QGlaunchcustomizeEx, m_chart, m_dice.Around(QGP_nALLOWGENERALPAGE, QGP_nALLOWAXISPAGE));
    }
    WorkDialog();
}

void Session::Load(const test::Bytes& stream, bool partial) {
    // With GMEM_FIXED the handle is the address itself, so the bytes can be copied without a lock.
    // The block is freed below whether the load is accepted or not.
    HGLOBAL block = GlobalAlloc(GMEM_FIXED, stream.size());
    std::ranges::copy(stream, static_cast<std::uint8_t*>(block));
    LoadOrChangeNothing(m_chart, [&] {
        return partial ? CALL(QGloadpartial, m_chart, &block) : CALL(QGload, m_chart, &block);
    });
    GlobalFree(block);
}

void Session::LoadFile(const char* fileName) {
    LoadOrChangeNothing(m_chart, [&] { return CALL(QGloadfromfile, m_chart, fileName); });
}

void Session::Reload() {
    HGLOBAL block = nullptr;
    DWORD size = 0;
    const bool stored = CALL(QGstore, m_chart, &block, &size);
    // The check holds the host's block and its copy, and streams and charts loaded from them, and now and
    // then the files too, written and read back.
    AllowMemory(std::size_t{8} * size);
    // Saves the present state and takes out the one saved by the call before. When storing fails,
    // m_stored becomes empty, and the next call loads another chart's stream instead.
    test::Bytes earlier = std::exchange(m_stored, stored ? test::TakeBlock(block, size) : test::Bytes{});
    // Whatever a chart stores or writes must come back.
    if (!m_stored.empty()) {
        // Its files are written now and then, as they cost two builds, by a die of their own, cast by the
        // calls so far, so that the round goes on as it would without them.
        std::string fault = test::ReloadFault(m_chart);
        if (fault.empty() && Dice(static_cast<std::uint32_t>(g_calls)).OneIn(kFilesEvery)) {
            fault = test::FileFault(m_chart, kStoredFile);
        }
        if (!fault.empty()) {
            test::ReportCrash(("a stored chart: " + fault).c_str());
        }
    }
    // m_stored outlives the reset, so the next call can bring back the state before it.
    if (m_dice.OneIn(4)) {
        CALL(QGreset, m_chart);
        return;
    }
    if (earlier.empty()) {
        const test::Chart other(m_type);
        Furnish(m_dice, other);
        earlier = other.Store();
    }
    Load(earlier);
}

void Session::Recreate() {
    const HWND old = m_chart;
    // The old chart is passed on only while its type is still the session's; otherwise the new one
    // is made from the type number.
    const HWND created =
        Create(QGnget(old, QGP_nOBJECTTYPE) == m_type ? reinterpret_cast<UINT_PTR>(old) : m_type);
    // A notification may have made yet another one in the meantime.
    if (const HWND other = std::exchange(m_chart, created); other != old && other != created) {
        // A Recreate that ran inside Create has left a third handle in m_chart. The exchange has
        // just overwritten it, so it must be destroyed here.
        QGdestroy(other);
    }
}

void Session::CreateFromFile(const char* fileName) {
    if (const HWND chart = CALL(QGcreatefromfile, fileName, m_host.Window(), &kChartRect, test::kControlId)) {
        // m_chart holds the new handle before the old chart is destroyed, so whatever runs during
        // that finds the new one. If the file gives no chart, the old one stays.
        QGdestroy(std::exchange(m_chart, chart));
        m_type = QGnget(chart, QGP_nOBJECTTYPE);
    }
}

void Session::DestroyChart() {
    // The handle stays in m_chart, so later actions and the destructor still pass it to the
    // library. Send drops its messages, as there is no child window any more.
    CALL(QGdestroy, m_chart);
}

void Session::DestroyParent() {
    // Windows destroys child windows with their parent, so a chart that has a window goes too.
    CALL(DestroyWindow, m_host.Window());
}

}  // namespace qg::fuzz
