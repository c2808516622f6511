// Turns and tilts the 3-D graph: by its scroll bars, by the animation timer and by a double-click.
#include <array>
#include <utility>

#include "graph3d/SGraph3D.h"

namespace qg {
namespace {

constexpr UINT_PTR kAnimationTimer = 1;

constexpr int kPageStep = 15;
constexpr ScrollSteps kRotationSteps{0, kTurnDegrees - 1, 1, kPageStep};
constexpr ScrollSteps kHeightSteps{-kMaxViewingHeight, kMaxViewingHeight, 1, kPageStep};

// The image inside the focus frame.
constexpr Rect kInsideFocusFrame = Rect{0, 0, kImageExtent, kImageExtent}.Inflated(-40, -40);

int DegreesPerTick(int increment) {
    constexpr std::array kDegrees{15, 10, 5, 2, 1, -1, -2, -5, -10, -15};
    constexpr int kDefault = View3DSettings{}.rotationIncrement;
    return kDegrees[increment >= 0 && increment < std::ssize(kDegrees) ? increment : kDefault];
}

void SetUpScrollBar(const ScrollBar& bar, bool shown, const ScrollSteps& steps, int position) {
    if (shown) {
        bar.SetRange(steps.first, steps.last, false);
        bar.SetPosition(position);
    } else {
        bar.SetRange(0, 0);
    }
}

// A thumb position is taken as it is; the rotation and the height have their own rule for wild values.
std::optional<int> Destination(int bar, const ScrollRequest& request, const ScrollSteps& steps) {
    if (request.MovesThumb())
        return request.position;
    // The top of the vertical bar is the lowest eye, yet SB_TOP asks for the highest.
    if (bar == SB_VERT && (request.code == SB_TOP || request.code == SB_BOTTOM))
        return request.code == SB_TOP ? steps.last : steps.first;
    return ScrolledPosition(request, steps);
}

}  // namespace

void SGraph3D::SetUpScrollBars() {
    const View3DSettings& view = m_graph.view;
    bool& guard = State().status.settingScrollBars;
    guard = false;
    const ScopedValue setting(guard, true);
    SetUpScrollBar({Handle(), SB_VERT}, view.vertScrollBar, kHeightSteps, view.viewingHeight);
    SetUpScrollBar({Handle(), SB_HORZ}, view.horzScrollBar, kRotationSteps, view.rotation);
}

// Brings the timer, the height and the angle in force into line with the properties.
void SGraph3D::PrepareBuild() {
    View3DSettings& view = m_graph.view;
    FollowAnimationSwitch();
    view.viewingHeight = ValidViewingHeight(view.viewingHeight);
    if (std::exchange(m_graph.motion.barsStale, false) || view.rotation != m_graph.motion.appliedRotation)
        SetRotation(view.rotation);
    const ScrollBar heightBar(Handle(), SB_VERT);
    if (view.vertScrollBar && heightBar.Position() != view.viewingHeight)
        heightBar.SetPosition(view.viewingHeight);
}

// No further tick will show the graph in full detail.
void SGraph3D::FinishBuild() {
    if (std::exchange(m_animationEnded, false))
        RequestRepaint();
}

void SGraph3D::FollowAnimationSwitch() {
    bool& animating = m_graph.motion.animating;
    if (m_graph.view.animation && !animating && Handle()) {
        animating =
            ::SetTimer(Handle(), kAnimationTimer, static_cast<UINT>(m_graph.view.animationInterval), nullptr);
    } else if (!m_graph.view.animation && animating) {
        ::KillTimer(Handle(), kAnimationTimer);
        animating = false;
        m_animationEnded = true;
    }
}

void SGraph3D::OnWindowGone(HWND window) {
    m_graph.motion.animating = false;
    m_graph.motion.scrolling = false;
    RBaseEnt::OnWindowGone(window);
}

// The polygons follow when they are next drawn.
void SGraph3D::SetRotation(int degrees) {
    if (m_graph.view.horzScrollBar) {
        ScrollBar(Handle(), SB_HORZ).SetPosition(degrees);
        ScrollBar(State().window.host, SB_HORZ).SetPosition(degrees);
    }
    const int angle = ValidRotation(degrees);
    if (std::exchange(m_graph.motion.appliedRotation, angle) != angle)
        m_graph.view.rotation = angle;
}

void SGraph3D::AdvanceAnimation() {
    const int angle = m_graph.motion.appliedRotation + DegreesPerTick(m_graph.view.rotationIncrement);
    SetRotation((angle + kTurnDegrees) % kTurnDegrees);
}

LRESULT SGraph3D::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_TIMER)
        return RBaseEnt::HandleMessage(message, wParam, lParam);
    // Whatever the identifier: hosts may drive the animation with a timer of their own.
    AdvanceAnimation();
    Redraw();
    return 0;
}

void SGraph3D::OnLButtonDblClk(Point point, WPARAM /*keys*/) {
    TestHotSpot(point);
    if (State().allow.Mouse() && m_graph.allow.rotationAnimation) {
        m_graph.view.animation = !m_graph.view.animation;
        ResetImage();
    }
    Notify(QGWN_LBUTTONDBLCLK);
}

void SGraph3D::OnScroll(int bar, ScrollRequest request) {
    const ScrollSteps& steps = bar == SB_HORZ ? kRotationSteps : kHeightSteps;
    const auto announced = AnnounceScroll(*this, bar, request, ScrollBar(Handle(), bar).Position());
    if (!announced)
        return;
    if (IsStuck(*announced, steps))
        return;

    if (const std::optional<int> position = Destination(bar, *announced, steps)) {
        ScrollTo(bar, *position);
    } else if (announced->code == SB_ENDSCROLL) {
        m_graph.motion.scrolling = false;
        Redraw();
    }
    PassOnScroll(*this, bar, announced->code, ScrollBar(Handle(), bar).Position());
}

void SGraph3D::ScrollTo(int bar, int position) {
    ScrollBar(Handle(), bar).SetPosition(position);
    m_graph.motion.scrolling = true;
    State().tiers.changedByUser = 1;
    if (bar == SB_HORZ) {
        SetRotation(position);
    } else {
        m_graph.view.viewingHeight = position;
        // The scroll messages keep the timer's from arriving.
        if (m_graph.motion.animating)
            AdvanceAnimation();
    }
    Redraw();
    if (Handle() && !State().window.host)
        ::UpdateWindow(Handle());
}

void SGraph3D::Redraw() {
    ResetImage();
    RequestRepaint();
}

void SGraph3D::RequestRepaint() const {
    if (State().window.host && State().window.showFocusRect)
        Messenger().InvalidateImage(kInsideFocusFrame);
    else
        Messenger().InvalidateImage();
}

}  // namespace qg
