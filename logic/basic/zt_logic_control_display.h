// Blocks that size and paint themselves: the constant (its value as its
// name), the display of a linked address's value and the comment box.
#pragma once

#include "logic/framework/zt_logic_control.h"

void register_display_logic_blocks();

// The font of the three blocks' texts.
QFont zt_logic_display_font();

// 11 "Konstante": one pitch high, as wide as "#<value>" needs.
class CZT_Logic_Control_Const : public CZT_Logic_Control {
    Q_OBJECT
public:
    CZT_Logic_Control_Const(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record);
    void show_properties() override;
    // "," in the value turned into "." and the name "#<value>" before the
    // base apply sends the record.
    void apply_changes() override;
    void relayout() override;
    QString help_page_name() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// 12 "Anzeige": the value of the address linked to its input, formatted.
class CZT_Logic_Control_Label : public CZT_Logic_Control {
    Q_OBJECT
public:
    CZT_Logic_Control_Label(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record);
    void show_properties() override;
    void relayout() override;
    QString help_page_name() override;
    // The display text from the project's address tree; a change lays the
    // block out again.
    void refresh_display();
    const QString &display_text() const { return m_str_display; }
    // The text of a value for the display format (type 15: text).
    static QString display_text_for(const QString &format, int data_typ, double value, const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The display text again; true when it changed.
    bool update_display_text();

    QString m_str_display;
};

// 10 "Kommentar": its name as text, "\n" breaking lines.
class CZT_Logic_Control_Comment : public CZT_Logic_Control {
    Q_OBJECT
public:
    CZT_Logic_Control_Comment(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record);
    void show_properties() override;
    void apply_changes() override;
    void relayout() override;
    QString help_page_name() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
