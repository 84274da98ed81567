/*
 * Fills a fixed text with version, build date and contact data and sets it beside the logo, above
 * a Close button. The constructor builds all of it once; after that only the event handler has
 * work to do, for the Escape key.
 */
#include "shell/zt_dlg_about.h"
#include "resources/zt_resources.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "net/zt_version.h"

namespace {
const char k_support_mail[] = "support@tarnovalis.de";
const char k_maker_web[] = "https://www.tarnovalis.de";
const char k_maker_name[] = "tarnovalis";
const char k_year[] = "2022";
} // namespace

QString CZT_Dlg_Version::body_text()
{
    // One arg() call with eight texts fills all places in a single pass, so a percent sign inside
    // a filled-in text is not taken for a place. The order counts: %5 stands twice and gets the
    // mail address both times.
    return tr("<h3>%1%2</h3><h4>Version: %3</h4><br/>Built on %4<br/><br/>Email: <a href='mailto:%5'>%5</a><br/><br/>"
              "Copyright %6 <a href='%7'>%8</a><br/><br/>")
        .arg(QStringLiteral("tarnovalis"), QStringLiteral(" Forgel"), QString::fromLatin1(k_zt_version),
             QString::fromLatin1(k_zt_build_date), QString::fromLatin1(k_support_mail), QString::fromLatin1(k_year),
             QString::fromLatin1(k_maker_web), QString::fromLatin1(k_maker_name));
}

CZT_Dlg_Version::CZT_Dlg_Version(QWidget *parent) : QDialog(parent)
{
    zt_init_icon_resources();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setStyleSheet(QStringLiteral("background-color:white;"));
    setWindowTitle(tr("Über %1 %2").arg(QStringLiteral("tarnovalis"), QString::fromLatin1(k_zt_version_short)));

    auto *grid = new QGridLayout(this);
    // The dialog takes the size its content asks for, and the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    auto *text = new QLabel(body_text(), this);
    text->setObjectName(QStringLiteral("m_label_text"));
    text->setWordWrap(true);
    text->setOpenExternalLinks(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                  Qt::LinksAccessibleByKeyboard);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("m_buttonBox"));
    if (QPushButton *close = buttons->button(QDialogButtonBox::Close))
        close->setFlat(true);
    // A Close button has the reject role, so its click arrives as rejected().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("m_label_logo"));
    logo->setPixmap(QPixmap(QStringLiteral(":/images/icons/logo_icon.png"))
                        .scaled(128, 128, Qt::IgnoreAspectRatio, Qt::FastTransformation));

    grid->addWidget(logo, 0, 0);
    // The text spans rows 0 to 3 and columns 1 to 4; the buttons in row 4 span columns 0 to 4,
    // which centres them under logo and text.
    grid->addWidget(text, 0, 1, 4, 4);
    grid->addWidget(buttons, 4, 0, 1, 5, Qt::AlignHCenter);
}

CZT_Dlg_Version::~CZT_Dlg_Version() = default;

bool CZT_Dlg_Version::event(QEvent *e)
{
    // Accepting the override makes Qt deliver Escape as a normal key press, which closes a
    // QDialog, instead of giving it to a shortcut using the same key.
    if (e->type() == QEvent::ShortcutOverride) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier) {
            e->accept();
            return true;
        }
    }
    return QDialog::event(e);
}
