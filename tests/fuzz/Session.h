// One round's host and chart, and the things that a host or its end user can do to a chart.
#pragma once

#include <qggraphs.h>

#include <functional>

#include "fuzz/Dice.h"
#include "fuzz/EndUser.h"
#include "support/Chart.h"

namespace qg::fuzz {

class Session {
public:
    // With a new chart of that type, which mostly has a window.
    Session(Dice& dice, int type);
    ~Session();

    HWND Chart() const { return m_chart; }
    test::Host& Parent() { return m_host; }

    // Any one of the actions, by their weights.
    void Act();

    void SetHostile();
    void SetPlausible();
    void SetGlobal();
    void Get();
    void Build();
    void BuildPartly();
    void Paint();
    void Resize();
    void Command();
    void Key();
    void Mouse();
    void Scroll();
    void Locate();
    void Export();
    void Launch();
    void WorkDialog() { m_user.WorkOpenDialog(); }
    // Loads what the chart held earlier in the round, or another chart's stream, or resets it.
    void Reload();
    void Recreate();
    void DestroyChart();
    void DestroyParent();

    // Each makes a refused load that changed the chart a crash.
    void Load(const test::Bytes& stream, bool partial = false);
    void LoadFile(const char* fileName);
    void CreateFromFile(const char* fileName);

    // Runs while a modal dialog or a menu is open.
    std::function<void()> inModalLoop;

private:
    HWND Create(UINT_PTR typeOrChart);
    void Send(UINT message, WPARAM wParam, LPARAM lParam);
    POINT Place();
    POINT Target();

    Dice& m_dice;
    int m_type;
    test::Host m_host;
    EndUser m_user;
    HWND m_chart = nullptr;
    test::Bytes m_stored;
};

}  // namespace qg::fuzz
