// The form description of the main window: every control with its parent,
// place, colours, texts and initial state. Positions count from the parent's
// client area, which for a panel with a single border starts inside its 2-pixel edge.
#include "frmMain.h"

#include "TBevel.h"
#include "TFlatButton.h"
#include "TFlatCheckBox.h"
#include "TFlatComboBox.h"
#include "TFlatEdit.h"
#include "TImage.h"
#include "TLabel.h"
#include "TOpenDialog.h"
#include "TPanel.h"
#include "TShape.h"
#include "Version.h"

#include <QFont>
#include <QIcon>
#include <QImage>

namespace {
const QColor clWhite(255, 255, 255);
const QColor clGray(128, 128, 128);
const QColor clMaroon(128, 0, 0);
const QColor clMoneyGreen(192, 220, 192);
const QColor clWindowText(0, 0, 0);
const QColor clBackground(58, 110, 165); // the classic desktop colour
const QColor clOutline(42, 77, 171);     // 11226410
const QColor clFlatEdge(160, 150, 131);  // 8623776
// Width of the edge a single-bordered TPanel draws; ClientOffset adds it to each child's left and
// top, so positions in this file count from inside that edge.
const int singleBorderEdge = 2;

// A null image, whether missing or unreadable, stops the program through qFatal, so callers never
// receive an empty picture.
QImage Picture(const char* name)
{
    QImage image(QStringLiteral(":/pictures/") + QLatin1String(name));
    // Every picture is built in; a missing one is a fault of the build.
    if (image.isNull())
        qFatal("picture resource %s is missing", name);
    return image;
}

// Gives 2 for a TPanel whose single border is on and 0 for any other parent; the border is read at
// this moment, so setBorderSingle(true) must come before the panel's children are made.
int ClientOffset(QWidget* parent)
{
    auto* panel = qobject_cast<TPanel*>(parent);
    return panel && panel->borderSingle() ? singleBorderEdge : 0;
}

// Width and height stay as given; only left and top get the offset. For example cbo_LANG at (161,
// 32) in pan_BOTTOM lands at (163, 34), while pan_BOTTOM at (2, 211) in the borderless pan_MAIN
// stays at (2, 211).
template <typename T>
T* Make(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* control = new T(parent);
    control->setObjectName(QLatin1String(name));
    const int off = ClientOffset(parent);
    control->setGeometry(left + off, top + off, width, height);
    return control;
}

QFont BoldFont(QFont font)
{
    font.setBold(true);
    return font;
}

TLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, int width, int height,
                  const QString& caption, bool autoSize, bool transparent)
{
    auto* label = Make<TLabel>(parent, name, left, top, width, height);
    label->setTransparent(transparent);
    label->setAutoSize(autoSize);
    label->setCaption(caption);
    return label;
}

TImage* MakeImage(QWidget* parent, const char* name, int left, int top, int width, int height,
                  const char* picture, bool transparent)
{
    auto* image = Make<TImage>(parent, name, left, top, width, height);
    image->setPicture(Picture(picture));
    image->setTransparent(transparent);
    return image;
}

// Every button gets a white face and the flat edge colour for highlight and shadow; margin and
// border keep TFlatButton's defaults unless a caller changes them, so a margin of -1 centres glyph
// and caption.
TFlatButton* MakeButton(QWidget* parent, const char* name, int left, int top, int width, int height,
                        const char* glyph, TGlyphLayout layout, const QString& hint)
{
    auto* button = Make<TFlatButton>(parent, name, left, top, width, height);
    button->setGlyph(Picture(glyph));
    button->setLayout(layout);
    button->setColor(clWhite);
    button->setColorHighLight(clFlatEdge);
    button->setColorShadow(clFlatEdge);
    button->setToolTip(hint);
    return button;
}

TPanel* MakePanel(QWidget* parent, const char* name, int left, int top, int width, int height,
                  QColor color)
{
    auto* panel = Make<TPanel>(parent, name, left, top, width, height);
    panel->setColor(color);
    return panel;
}
} // namespace

// The window's font is set before any control, so later BoldFont(font()) calls copy it; each
// framed panel gets its single border before its Build function adds children, and the tab order
// comes last, once its four controls exist.
void Tfrm_MAIN::BuildForm()
{
    setObjectName(QStringLiteral("frm_MAIN"));
    setWindowTitle(QStringLiteral(QUARVEL_PRODUCT_AND_VERSION));
    setWindowIcon(QIcon(QStringLiteral(":/icons/quarvel.ico")));
    // With no system frame, the title bar is the row of pictures made by BuildTitleBar; staying on
    // top from the start matches cb_STAYONTOP, which starts checked.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // The same 499 x 274 as pan_MAIN and Shape3, which cover the window exactly.
    setFixedSize(499, 274);
    move(289, 138);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 251, 240)); // clCream, hidden by pan_MAIN
    pal.setColor(QPalette::WindowText, clWindowText);
    setPalette(pal);

    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->Filter = QStringLiteral("All files|*.*");
    OpenDialog1->Title = QStringLiteral("Load file");

    pan_MAIN = MakePanel(this, "pan_MAIN", 0, 0, 499, 274, clWhite);
    // TPanel starts with a raised outer bevel; pan_MAIN has none, and Shape3 draws the window's
    // outline instead.
    pan_MAIN->setBevelOuter(TBevelCut::None);
    BuildTitleBar();
    // pan_BOTTOM spans rows 211 to 272 and pan_TOP rows 26 to 211, so they share row 211; pan_TOP,
    // made later, is stacked above its sibling and covers that row.
    pan_BOTTOM = MakePanel(pan_MAIN, "pan_BOTTOM", 2, 211, 496, 62, clWhite);
    pan_BOTTOM->setBorderSingle(true);
    pan_BOTTOM->setBevelOuter(TBevelCut::Raised);
    pan_TOP = MakePanel(pan_MAIN, "pan_TOP", 2, 26, 496, 186, clWhite);
    pan_TOP->setBorderSingle(true);
    pan_TOP->setBevelOuter(TBevelCut::Raised);
    BuildConfigPanel();
    BuildChecksumPanel();

    setTabOrder(txt_MD5, txt_COMPAREMD5);
    setTabOrder(txt_COMPAREMD5, cbo_LANG);
    setTabOrder(cbo_LANG, cb_STAYONTOP);
}

void Tfrm_MAIN::BuildTitleBar()
{
    // With a clear brush only the one-pixel outline shows, on the window's outermost pixels;
    // img_W_BAR at (1, 1), 497 wide, fills columns 1 to 497 just inside it.
    Shape3 = Make<TShape>(pan_MAIN, "Shape3", 0, 0, 499, 274);
    Shape3->setBrushClear(true);
    Shape3->setPenColor(clOutline);
    img_W_BAR = MakeImage(pan_MAIN, "img_W_BAR", 1, 1, 497, 24, "w_bar.bmp", false);
    img_W_CLOSE_ON = MakeImage(pan_MAIN, "img_W_CLOSE_ON", 474, 2, 21, 21, "w_close_on.bmp", false);
    img_W_CLOSE_ON->setToolTip(QStringLiteral("Close"));
    // Made after the _ON picture at the same place, the _OFF picture lies on top and is the one
    // seen at first; the minimize pair works the same way.
    img_W_CLOSE_OFF = MakeImage(pan_MAIN, "img_W_CLOSE_OFF", 474, 2, 21, 21, "w_close_off.bmp", false);
    img_W_MIN_ON = MakeImage(pan_MAIN, "img_W_MIN_ON", 450, 2, 21, 21, "w_min_on.bmp", false);
    img_W_MIN_ON->setToolTip(QStringLiteral("Minimize"));
    img_W_MIN_OFF = MakeImage(pan_MAIN, "img_W_MIN_OFF", 450, 2, 21, 21, "w_min_off.bmp", false);
    lbl_TITLE = MakeLabel(pan_MAIN, "lbl_TITLE", 30, 6, 126, 13, QStringLiteral(QUARVEL_PRODUCT_AND_VERSION), true, true);
    lbl_TITLE->setFont(BoldFont(font()));
    lbl_TITLE->setFontColor(clWhite);
    img_QRVL_ICON = MakeImage(pan_MAIN, "img_QRVL_ICON", 6, 4, 17, 17, "qrvl_icon.bmp", true);
    img_QRVL_ICON->setStretchProportional(true);
}

void Tfrm_MAIN::BuildConfigPanel()
{
    // Every child here sits in pan_BOTTOM, whose single border is on, so lbl_CONFIG at (14, 10)
    // lands at (16, 12).
    QWidget* p = pan_BOTTOM;
    lbl_CONFIG = MakeLabel(p, "lbl_CONFIG", 14, 10, 131, 13, QStringLiteral("Configuration"), false, true);
    lbl_CONFIG->setFont(BoldFont(font()));
    lbl_LANG = MakeLabel(p, "lbl_LANG", 104, 36, 48, 13, QStringLiteral("Language"), true, true);
    Bevel2 = Make<TBevel>(p, "Bevel2", 247, 6, 2, 47);

    cbo_LANG = Make<TFlatComboBox>(p, "cbo_LANG", 161, 32, 66, 21);
    cbo_LANG->addItems({QStringLiteral("English"), QStringLiteral("Deutsch")});
    cbo_LANG->setItemIndex(0);
    cbo_LANG->setColor(clWhite);
    cbo_LANG->setFontColor(clBackground);

    cb_STAYONTOP = Make<TFlatCheckBox>(p, "cb_STAYONTOP", 14, 34, 77, 17);
    cb_STAYONTOP->setText(QStringLiteral("StayOnTop"));
    cb_STAYONTOP->setToolTip(QStringLiteral("Lets the window always stay on top"));
    cb_STAYONTOP->setChecked(true);

    // At top 1 plus the offset, each 55-pixel button fills rows 3 to 57 of the 62-pixel panel;
    // lefts of 325, 380 and 435 set the three side by side with no gap, and a border in the face
    // colour shows no outline.
    const auto bigButton = [p](const char* name, int left, const char* glyph, const char* hint) {
        auto* button = MakeButton(p, name, left, 1, 55, 55, glyph, TGlyphLayout::Left,
                                  QLatin1String(hint));
        button->setColorBorder(clWhite);
        return button;
    };
    cmd_ABOUT = bigButton("cmd_ABOUT", 380, "glyph_about.bmp", "About");
    cmd_EXIT = bigButton("cmd_EXIT", 435, "glyph_exit.bmp", "Exit");
    cmd_HELP = bigButton("cmd_HELP", 325, "glyph_help.bmp", "Manual");
}

void Tfrm_MAIN::BuildChecksumPanel()
{
    // The create column starts at x 14 and the compare column at x 277, split by Bevel1 at x 247;
    // Shape2, a dotted line from x 211 to 280 on row 81, crosses the divider where the 10 x 10
    // status pictures at (243, 76) are centred.
    QWidget* p = pan_TOP;
    Bevel1 = Make<TBevel>(p, "Bevel1", 247, 42, 2, 132);
    Shape2 = Make<TShape>(p, "Shape2", 211, 81, 70, 1);
    Shape2->setBrushClear(true);
    Shape2->setPenColor(clGray);
    Shape2->setPenStyle(TPenStyle::Dot);
    // The three status pictures share one place; img_STAT0, made last, lies on top and is the one
    // seen at first.
    img_STAT2 = MakeImage(p, "img_STAT2", 243, 76, 10, 10, "stat2.bmp", true);
    img_STAT1 = MakeImage(p, "img_STAT1", 243, 76, 10, 10, "stat1.bmp", true);
    img_STAT0 = MakeImage(p, "img_STAT0", 243, 76, 10, 10, "stat0.bmp", true);
    // lbl_FILEDATA, opaque white and made later, covers this frame's top edge at row 102, like a
    // group box caption.
    Shape1 = Make<TShape>(p, "Shape1", 14, 102, 201, 47);
    Shape1->setShapeType(TShapeType::RoundRect);
    Shape1->setBrushClear(true);
    Shape1->setPenColor(clFlatEdge);

    const QFont bold = BoldFont(font());
    lbl_HASH1 = MakeLabel(p, "lbl_HASH1", 14, 51, 203, 13, QStringLiteral("Create MD5 checksum"), false, true);
    lbl_HASH1->setFont(bold);
    lbl_FILEDATA = MakeLabel(p, "lbl_FILEDATA", 22, 96, 76, 13, QStringLiteral(" File information "), true, false);
    lbl_FILEDATA->setColor(clWhite);
    lbl_FILEDATA->setFontColor(clGray);
    lbl_FILE = MakeLabel(p, "lbl_FILE", 22, 113, 189, 13, QStringLiteral("-"), false, true);
    lbl_FILE->setFontColor(clGray);
    lbl_FILESIZE = MakeLabel(p, "lbl_FILESIZE", 22, 129, 33, 13, QStringLiteral("Size:"), false, true);
    lbl_FILESIZE->setFontColor(clGray);
    lbl_FILESIZE2 = MakeLabel(p, "lbl_FILESIZE2", 58, 129, 129, 13, QStringLiteral("0 kb"), false, true);
    lbl_FILESIZE2->setFontColor(clGray);
    lbl_HASH2 = MakeLabel(p, "lbl_HASH2", 277, 51, 202, 13, QStringLiteral("Compare with this checksum"), false, true);
    lbl_HASH2->setFont(bold);
    // The banner spans rows 4 to 43 and, made after Bevel1, covers that divider's first two rows.
    Image1 = MakeImage(p, "Image1", 2, 4, 488, 40, "banner.jpg", false);

    const auto edit = [p](const char* name, int left, const char* hint) {
        // 32 characters is the length of an MD5 checksum written in hexadecimal.
        auto* field = Make<TFlatEdit>(p, name, left, 71, 201, 19);
        field->setMaxLength(32);
        field->setColorFlat(clWhite);
        field->setToolTip(QLatin1String(hint));
        // Dropped files belong to the window, not to the text.
        field->setAcceptDrops(false);
        return field;
    };
    txt_MD5 = edit("txt_MD5", 14, "MD5 checksum");
    txt_MD5->setReadOnly(true);
    cmd_OPEN = MakeButton(p, "cmd_OPEN", 20, 154, 21, 21, "glyph_open.bmp", TGlyphLayout::Left, QStringLiteral("Choose file"));
    // A margin of 2 puts the glyph 2 pixels inside the border rather than centring it.
    cmd_OPEN->setMargin(2);
    cmd_REFRESH = MakeButton(p, "cmd_REFRESH", 46, 154, 21, 21, "glyph_refresh.bmp", TGlyphLayout::Left, QStringLiteral("Refresh checksum"));
    cmd_REFRESH->setEnabled(false);
    cmd_SAVE = MakeButton(p, "cmd_SAVE", 72, 154, 21, 21, "glyph_save.bmp", TGlyphLayout::Top, QStringLiteral("Save checksum as text file"));
    cmd_SAVE->setEnabled(false);
    cmd_COPY = MakeButton(p, "cmd_COPY", 98, 154, 47, 21, "glyph_copy.bmp", TGlyphLayout::Right, QStringLiteral("Copy checksum to clipboard"));
    cmd_COPY->setText(QStringLiteral("->"));
    cmd_COPY->setEnabled(false);
    txt_COMPAREMD5 = edit("txt_COMPAREMD5", 277, "Insert valid MD5 checksum to compare with the above");
    cmd_COMPARE = MakeButton(p, "cmd_COMPARE", 369, 95, 108, 24, "glyph_compare.bmp", TGlyphLayout::Left, QStringLiteral("Compare MD5 checksums"));
    cmd_COMPARE->setText(QStringLiteral("Compare"));
    cmd_COMPARE->setFont(bold);
    cmd_COMPARE->setMargin(10);
    cmd_COMPARE->setEnabled(false);
    cmd_INSERT = MakeButton(p, "cmd_INSERT", 277, 95, 47, 21, "glyph_copy.bmp", TGlyphLayout::Left, QStringLiteral("Copy checksum to clipboard"));
    cmd_INSERT->setText(QStringLiteral("->"));
    // Built last so that pan_PROCESSING, covering columns 141 to 351 and rows 67 to 115, is
    // stacked above the edits, the divider and the status pictures beneath it.
    BuildProcessingNotice();
}

void Tfrm_MAIN::BuildProcessingNotice()
{
    // The border goes on before the labels are made, so labels at x 7 land at x 9 and, 193 wide,
    // end at column 201 of the 211-pixel panel.
    pan_PROCESSING = MakePanel(pan_TOP, "pan_PROCESSING", 141, 67, 211, 49, clMoneyGreen);
    pan_PROCESSING->setBorderSingle(true);
    pan_PROCESSING->setBevelOuter(TBevelCut::Raised);
    pan_PROCESSING->setBevelInner(TBevelCut::Lowered);
    pan_PROCESSING->setFocusPolicy(Qt::NoFocus);
    const auto notice = [this](const char* name, int top, const char* caption) {
        auto* label = MakeLabel(pan_PROCESSING, name, 7, top, 193, 13, QLatin1String(caption), false, true);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setFontColor(clMaroon);
        return label;
    };
    lbl_PROC1 = notice("lbl_PROC1", 7, "Generating MD5 checksum");
    lbl_PROC1->setFont(BoldFont(font()));
    lbl_PROC2 = notice("lbl_PROC2", 25, "Please wait...");
    pan_PROCESSING->hide();
}
