/*
 * Builds the settings view from one row table and passes the window's calls on to the pages. The
 * constructor makes one page per row, and the list, the stack and m_pages share the row order, so
 * a list row is also the index of its page. The later methods loop over m_pages; only the edit
 * commands depend on the view being visible.
 */
#include "workbench/zt_hardware_main_form.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QStackedWidget>

#include "net/zt_hw_settings_svr_update.h"

namespace {

// Gives a page type a plain function that Page_Row::make can point to, since a constructor's
// address cannot be taken.
template <class Page>
QWidget *make_page(QWidget *parent, ZT_HW_Form *owner)
{
    return new Page(parent, owner);
}

} // namespace

const QVector<CZT_Hardware_Main_Form::Page_Row> &CZT_Hardware_Main_Form::page_rows()
{
    // QT_TRANSLATE_NOOP only marks the label; the constructor translates it, so both must name the
    // same context.
    static const QVector<Page_Row> rows = {
        {QT_TRANSLATE_NOOP("CZT_Hardware_Main_Form", "Remote Update"), "CZT_HW_Settings_Svr_Update",
         &make_page<CZT_HW_Settings_Svr_Update>, "remote_update.htm"},
    };
    return rows;
}

CZT_Hardware_Main_Form::CZT_Hardware_Main_Form(QWidget *parent, ZT_HW_Form *owner)
    : QWidget(parent), m_list(new QListWidget(this)), m_stack(new QStackedWidget(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_stack, 4);
    for (const Page_Row &row : page_rows()) {
        m_list->addItem(QCoreApplication::translate("CZT_Hardware_Main_Form", row.label));
        QWidget *page = row.make(m_stack, owner);
        m_stack->addWidget(page);
        // A maker must return a type derived from CZT_HW_Settings_Base: the cast gives null
        // otherwise, and the loops below call through the stored pointer.
        m_pages.append(dynamic_cast<CZT_HW_Settings_Base *>(page));
    }
    connect(m_list, &QListWidget::currentRowChanged, m_stack, &QStackedWidget::setCurrentIndex);
    m_list->setCurrentRow(0);
}

void CZT_Hardware_Main_Form::sync_pages(bool to_project)
{
    for (CZT_HW_Settings_Base *page : m_pages) {
        page->sync_settings(to_project);
        if (to_project)
            page->set_modified(false);
    }
}

// isVisible() is also false while a parent is hidden, so a command meant for another view leaves
// these pages alone.
#define HW_EDIT(name)                                                                                                  \
    void CZT_Hardware_Main_Form::name()                                                                                \
    {                                                                                                                  \
        if (isVisible())                                                                                               \
            for (CZT_HW_Settings_Base *page : m_pages)                                                                 \
                page->name();                                                                                          \
    }
HW_EDIT(edit_delete)
HW_EDIT(edit_copy)
HW_EDIT(edit_cut)
HW_EDIT(edit_paste)
#undef HW_EDIT

void CZT_Hardware_Main_Form::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    for (CZT_HW_Settings_Base *page : m_pages)
        page->on_message(msg, data);
}

void CZT_Hardware_Main_Form::on_connect(bool connected)
{
    for (CZT_HW_Settings_Base *page : m_pages)
        page->on_connect(connected);
}

void CZT_Hardware_Main_Form::set_online(bool online)
{
    for (CZT_HW_Settings_Base *page : m_pages)
        page->set_online(online);
}

bool CZT_Hardware_Main_Form::is_modified()
{
    // Stops at the first modified page, so check_modified() may not run on the later ones.
    for (CZT_HW_Settings_Base *page : m_pages)
        if (page->check_modified())
            return true;
    return false;
}
