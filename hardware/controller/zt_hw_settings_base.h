// The second base of every hardware settings page (beside QWidget, which
// comes first): the operations through which the hardware form drives its
// pages, and the record cycle of a page that edits one settings record.
//
// A record page names its row of the settings family table and copies its
// record into its widgets and back; the base does the rest:
//
//   class CZT_HW_Settings_Mail : public QWidget, public CZT_HW_Settings_Base {
//   public:
//       CZT_HW_Settings_Mail(QWidget *parent, ZT_HW_Form *owner)
//           : QWidget(parent), CZT_HW_Settings_Base(this, owner, &ZT_Settings_Mail::info()) { ... }
//   protected:
//       void record_to_widgets() override; // settings<ZT_Settings_Mail>() -> widgets
//       void widgets_to_record() override; // widgets -> settings<ZT_Settings_Mail>()
//   };
//
// Showing the page loads it (sync_settings false), hiding it stores it
// (sync_settings true: compare with the snapshot, send N and M when it
// changed); N from the controller reloads it; Login/Play disables it and
// stores it. Change handlers begin with `if (!take_edit()) return;`.
// Pages leave showEvent and hideEvent to the base and override page_shown
// and page_hidden where they do more than load and store.
#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <QString>

#include "hardware/controller/zt_hw_form.h"

struct CZT_Network_Msg;
struct ZT_Addr_Tgm;
struct ZT_Settings_Info;
class ZT_Data;
class QObject;
class QTreeWidget;
class QWidget;

class CZT_HW_Settings_Base {
public:
    // Ticks of the hardware form's one-second timer after a processed
    // address drop during which further drops are refused.
    static constexpr int k_drop_gate_ticks = 2;

    // page: the page itself as a widget (its first base, already built);
    // owner: the hardware form (or a test's host), may be null; family: the
    // page's row of the settings family table, null for a page without a
    // record.
    CZT_HW_Settings_Base(QWidget *page, ZT_HW_Form *owner, const ZT_Settings_Info *family = nullptr);
    virtual ~CZT_HW_Settings_Base();
    CZT_HW_Settings_Base(const CZT_HW_Settings_Base &) = delete;
    CZT_HW_Settings_Base &operator=(const CZT_HW_Settings_Base &) = delete;

    // --- what the form calls --------------------------------------------
    // A copy of every telegram from the controller.
    virtual void on_telegram(const ZT_Addr_Tgm &tgm);
    // Every controller message after the window has handled it (a settings
    // record is already in the project). Record pages: N reloads the page.
    virtual void on_message(CZT_Network_Msg *msg, unsigned char *data);
    // False: the link dropped; true: the controller's project update ended.
    virtual void on_connect(bool connected);
    // false: record into the widgets, snapshot renewed, clean (a page that
    // clears m_load_renews_snapshot keeps both). true: widgets into the
    // record, compared, sent when changed (clean again only while Login/Play
    // is on).
    virtual void sync_settings(bool to_project);
    // Compares the record's text with the snapshot, sets the flag from it
    // and renews the snapshot. Without a record: is_modified().
    virtual bool check_modified();
    // The snapshot as message N, then M without payload (none when the
    // family row has no follow-up id). Dropped while not connected.
    virtual void send_settings();
    // Stores the flag; true also marks the owner (form and project).
    virtual void set_modified(bool modified);
    virtual bool is_modified();
    // Login/Play switched. Record pages: disabled while on, then stored.
    virtual void set_online(bool online);
    // Once a second while the form is shown; poll_status every sixth tick.
    virtual void on_timer();
    virtual void poll_status();
    // The window's edit commands, only while the form is visible.
    virtual void edit_delete();
    virtual void edit_copy();
    virtual void edit_cut();
    virtual void edit_paste();

    // The form's tick: counts the drop gate down, then on_timer.
    void timer_tick();

    // --- for the page -----------------------------------------------------
    QWidget *page_widget() const { return m_page; }
    ZT_HW_Form *owner() const { return m_owner; }
    const ZT_Settings_Info *family() const { return m_family; }
    // Message ids N and M of the family row (-1 without a row or follow-up).
    int settings_msg_id() const;
    int follow_up_msg_id() const;
    // The page's record in the owner's store, or null (no row, no store).
    ZT_Data *record() const;
    template <class Record>
    Record *settings() const
    {
        Q_ASSERT(!m_family || m_family == &Record::info());
        return static_cast<Record *>(record());
    }
    const QByteArray &snapshot() const { return m_str_snapshot; }
    bool updating() const { return m_updating; }

    // A change handler's first step: false while the page fills its own
    // widgets (do nothing then); else marks the page modified and true.
    bool take_edit();
    // Editors without a change handler of their own: each user edit marks
    // the page through take_edit (typing into a line edit or spin box, a
    // spin box's steps, a pick from a combo box, a click on a button).
    void mark_edits(const QList<QWidget *> &editors);
    // Each changed cell of the table marks the page through take_edit, but
    // for the columns in `shown_only` (what the page shows from elsewhere).
    void mark_cell_edits(QTreeWidget *tree, const QList<int> &shown_only = {});
    // Adding one entry to `count` entries of a list limited to `max`: false,
    // with "Höchstens %1 Einträge.", when the list is full.
    bool add_allowed(int count, int max);

    // Address drops: only from the address dock's tree, and not within
    // k_drop_gate_ticks ticks after the last processed drop (only the ticks
    // while the page is visible count).
    bool drop_allowed(const QObject *source) const;
    // A drop was processed: arms the gate.
    void drop_taken();
    int drop_ticks_left() const { return m_drop_ticks; }

    // Message boxes titled "tarnovalis": information with Ok, question
    // with Yes and No (true for Yes).
    void info_box(const QString &text);
    bool question_box(const QString &text);

protected:
    // The record page's copies; they run with updating() set.
    virtual void record_to_widgets() {}
    virtual void widgets_to_record() {}
    // The page widget's show and hide: load and store the page.
    virtual void page_shown();
    virtual void page_hidden();

    ZT_HW_Form *m_owner = nullptr;
    QByteArray m_str_snapshot;
    // The record as the widgets wrote it right after the load, where that
    // differs from the stored record (else empty).
    QByteArray m_str_shown;
    bool m_modified = false;
    bool m_updating = false; // true while sync_settings runs
    // False: loading leaves the snapshot and the flag as they are, so a
    // record replaced since the last comparison (by the controller's N, by
    // another project) counts as changed when the page is next stored.
    bool m_load_renews_snapshot = true;

private:
    friend class ZT_HW_Page_Watch;

    QWidget *m_page = nullptr;
    const ZT_Settings_Info *m_family = nullptr;
    QObject *m_watch = nullptr;
    int m_drop_ticks = 0;
};
