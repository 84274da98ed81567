// Read by the test layers.window_hosts_finds, never compiled: one window
// that derives from a host interface through a template, one through a base
// window and one frame that only holds its host; the check must name the
// first two and not the frame.
#pragma once

template <class Host>
class ZT_Core_Bound : public Host {
};

class CZT_Fixture_Base : public QMainWindow {
};

class CZT_Fixture_Bound_Window final : public CZT_Fixture_Base, public ZT_Core_Bound<ZT_Gui_Host> {
};

class ZT_Fixture_Hosted : public ZT_HW_Form {
};

class CZT_Fixture_Nested_Window : public QMainWindow, private ZT_Fixture_Hosted {
};

class ZT_Fixture_Frame_Host final : public ZT_Logic_Host {
};

class CZT_Fixture_Frame : public CZT_Fixture_Base {
    // "class CZT_Fixture_Frame : public ZT_Logic_Host {" in a comment or a
    // string is no base.
    const char *m_text = "class CZT_Fixture_Frame : public ZT_Logic_Host {";
    ZT_Fixture_Frame_Host m_host;
};
