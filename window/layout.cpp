// The window as the user sees it: every control with its place, text, font,
// colour and tab order, and the wiring of the handlers.
#include "VelorinU.h"
#include "farben.h"
#include "knopfbilder.h"
#include "mandelbrotkarte.h"
#include "rechenarten.h"
#include "schriften.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCommonStyle>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QToolButton>

#include <algorithm>
#include <initializer_list>

namespace {

// The faces of the layout; Schrift maps each to its installed stand-in.
const QString Arial = QStringLiteral("Arial");
const QString Tahoma = QStringLiteral("Tahoma");
const QString MsSansSerif = QStringLiteral("MS Sans Serif");
// Bullet and radical sign are taken from the stand-in's own character set
// by their Unicode code points, not by the Symbol font's private codes.
const QString Symbol = QStringLiteral("Symbol");

enum Stil { normal = 0, fett = 1, unterstrichen = 2 };

QFont Schrift(const QString& familie, int pixel, int stil = normal)
{
    QFont schrift = Schriften::Schrift(familie, pixel, Schriften::TEinheit::Pixel, stil & fett);
    schrift.setUnderline(stil & unterstrichen);
    return schrift;
}

// The field of an editable list shows only what was typed, never a
// completion; typed text equal to an entry selects that entry, any other
// text selects none. So what the list's position says is what the field
// shows, or no position at all.
void AuswahlFolgtText(QComboBox* liste)
{
    liste->setCompleter(nullptr);
    QLineEdit* feld = liste->lineEdit();
    QObject::connect(feld, &QLineEdit::textEdited, liste, [liste, feld](const QString& text) {
        const int cursor = feld->cursorPosition();
        // Selecting no entry empties the field; the typed text stays.
        liste->setCurrentIndex(liste->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        if (feld->text() != text) {
            feld->setText(text);
            feld->setCursorPosition(cursor);
        }
    });
}

void SetzeFarbe(QWidget* w, QPalette::ColorRole rolle, QColor farbe)
{
    QPalette palette = w->palette();
    palette.setColor(rolle, farbe);
    w->setPalette(palette);
}

template <typename T>
T* Neu(QWidget* eltern, const char* name, int links, int oben, int breite, int hoehe)
{
    T* w = new T(eltern);
    w->setObjectName(QLatin1String(name));
    w->setGeometry(links, oben, breite, hoehe);
    return w;
}

TBeschriftung* NeuesLabel(QWidget* eltern,
    const char* name,
    int links,
    int oben,
    int breite,
    int hoehe,
    const QString& text,
    const QFont& schrift,
    QColor farbe = Qt::black)
{
    auto* label = new TBeschriftung(eltern, QRect(links, oben, breite, hoehe));
    label->setObjectName(QLatin1String(name));
    label->setFont(schrift);
    label->setText(text);
    SetzeFarbe(label, QPalette::WindowText, farbe);
    return label;
}

QLineEdit* NeuesEdit(QWidget* eltern,
    const char* name,
    int links,
    int oben,
    int breite,
    int hoehe,
    const QString& text,
    const QFont& schrift)
{
    auto* edit = Neu<QLineEdit>(eltern, name, links, oben, breite, hoehe);
    edit->setFont(schrift);
    edit->setText(text);
    edit->setCursorPosition(0);
    return edit;
}

QPushButton* NeuerKnopf(QWidget* eltern,
    const char* name,
    int links,
    int oben,
    int breite,
    int hoehe,
    const QString& text)
{
    auto* knopf = Neu<QPushButton>(eltern, name, links, oben, breite, hoehe);
    knopf->setFont(Schrift(MsSansSerif, 13, fett));
    knopf->setText(text);
    knopf->setAutoDefault(false);
    return knopf;
}

QCheckBox* NeueCheckBox(QWidget* eltern,
    const char* name,
    int links,
    int oben,
    int breite,
    int hoehe,
    const QString& text)
{
    auto* box = Neu<QCheckBox>(eltern, name, links, oben, breite, hoehe);
    box->setFont(Schrift(Arial, 12, fett));
    box->setText(text);
    // The style's box and gap before the text take more room than the
    // layout gives them; the check box grows to the right to keep its text.
    box->resize(std::max(breite, box->sizeHint().width()), hoehe);
    return box;
}

// A group box draws only a plain etched frame and its title with a style that
// adds no shading, so that its background is exactly the colour given (or,
// with no colour, that of its container).
QGroupBox* NeueGruppe(QWidget* eltern,
    QStyle* stil,
    const char* name,
    int links,
    int oben,
    int breite,
    int hoehe,
    const QString& titel,
    const QFont& schrift,
    QColor farbe = QColor())
{
    auto* gruppe = Neu<QGroupBox>(eltern, name, links, oben, breite, hoehe);
    gruppe->setStyle(stil);
    gruppe->setFont(schrift);
    gruppe->setTitle(titel);
    if (farbe.isValid()) {
        SetzeFarbe(gruppe, QPalette::Window, farbe);
        gruppe->setAutoFillBackground(true);
    }
    return gruppe;
}

// A radio group: one column of buttons spread evenly below the caption.
QGroupBox* NeueRadioGruppe(QWidget* eltern,
    QStyle* stil,
    const char* name,
    int links,
    int oben,
    int breite,
    int hoehe,
    const QString& titel,
    const QStringList& eintraege,
    QButtonGroup*& knoepfe)
{
    QGroupBox* gruppe =
        NeueGruppe(eltern, stil, name, links, oben, breite, hoehe, titel, Schrift(Arial, 12, fett));
    knoepfe = new QButtonGroup(gruppe);
    knoepfe->setExclusive(true);
    const int anzahl = static_cast<int>(eintraege.size());
    const int schrifthoehe = QFontMetrics(gruppe->font()).height();
    const int platz = hoehe - schrifthoehe - 5;
    const int zeile = platz / anzahl;
    const int rand = schrifthoehe + 1 + (platz % anzahl) / 2;
    int index = 0;
    for (const QString& eintrag : eintraege) {
        auto* knopf = new QRadioButton(eintrag, gruppe);
        knopf->setObjectName(QLatin1String(name) + QString::number(index));
        knopf->setGeometry(8, rand + index * zeile, breite - 10, zeile);
        knoepfe->addButton(knopf, index);
        ++index;
    }
    knoepfe->button(0)->setChecked(true);
    return gruppe;
}

QToolButton* NeuerBildknopf(QWidget* eltern,
    const char* name,
    int links,
    int oben,
    const QPixmap& bild,
    const QString& hinweis = QString())
{
    auto* knopf = Neu<QToolButton>(eltern, name, links, oben, 23, 22);
    knopf->setIcon(QIcon(bild));
    knopf->setIconSize(bild.size());
    knopf->setFocusPolicy(Qt::NoFocus);
    knopf->setToolTip(hinweis);
    return knopf;
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent,
          Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Velorin V4"));
    setFixedSize(980, 595);
    move(363, 145);
    SetzeFensterfarben(*this);

    ErzeugeSteuerelemente();
    // Every control has a font of its own, so the window's font changes none
    // of them; set before them, each new field would load it only to lay out
    // its empty text once.
    setFont(Schrift(MsSansSerif, 11));
    BenenneFuerZugang();
    SetzeTabReihenfolge();
    VerbindeFelder();
    VerbindeHandler();
    ZeigeBahnurteil();
    VerbindeEingabetaste();
    VerbindeTastatur();
    RichteKontextmenueEin();
    ZeigeZeigerort();
    // Overflow warnings of the fraction arithmetic become modal boxes.
    // The receiver outlives a window that a test closes before the next opens.
    SetzeMeldungsempfaenger([form = QPointer<TForm1>(this)](const std::string& text) {
        ++meldungen_;
        if (form)
            emit form->Ueberlaufwarnung();
        Dialoge::Meldung(QString::fromStdString(text));
    });
    FormCreate();
}

TForm1::~TForm1()
{
    TrenneFelder();
    if (ZeichenCanvas == &PaintBox1->Canvas())
        ZeichenCanvas = nullptr;
}

void TForm1::ErzeugeSteuerelemente()
{
    // One control a line, as in the layout table: object name, left, top,
    // width, height, text, font, colour.
    // clang-format off
    const QColor rot = Farbe::Rot, blau = Farbe::Blau;
    const QString punkt = QStringLiteral("• ");

    Label5 = NeuesLabel(this, "Label5", 328, 8, 257, 19, QStringLiteral("Rechnen mit komplexen Zahlen"),
                        Schrift(Tahoma, 16, fett), blau);
    Label1 = NeuesLabel(this, "Label1", 104, 40, 340, 13,
                        QStringLiteral("Eingaben (müssen ganze Zahlen oder Brüche sein, z.B.   4/9 )"),
                        Schrift(Tahoma, 11, fett), rot);
    Label7 = NeuesLabel(this, "Label7", 72, 59, 28, 16, QStringLiteral("z1 ="), Schrift(MsSansSerif, 13, fett));
    Editz1Re = NeuesEdit(this, "Editz1Re", 104, 56, 249, 23, QStringLiteral("-3/10"), Schrift(Arial, 12, fett));
    Label2 = NeuesLabel(this, "Label2", 354, 56, 25, 20, QStringLiteral("+ i "), Schrift(MsSansSerif, 16, fett));
    Label12 = NeuesLabel(this, "Label12", 376, 59, 8, 15, punkt, Schrift(Symbol, 12));
    Editz1Im = NeuesEdit(this, "Editz1Im", 384, 56, 249, 23, QStringLiteral("7/10"), Schrift(Arial, 12, fett));
    Label8 = NeuesLabel(this, "Label8", 72, 83, 28, 16, QStringLiteral("z2 ="), Schrift(MsSansSerif, 13, fett));
    Editz2Re = NeuesEdit(this, "Editz2Re", 104, 80, 249, 23, QStringLiteral("-3/10"), Schrift(Arial, 12, fett));
    Label3 = NeuesLabel(this, "Label3", 354, 80, 20, 20, QStringLiteral("+ i"), Schrift(MsSansSerif, 16, fett));
    Label10 = NeuesLabel(this, "Label10", 376, 83, 8, 15, punkt, Schrift(Symbol, 12));
    Editz2Im = NeuesEdit(this, "Editz2Im", 384, 80, 249, 23, QStringLiteral("7/10"), Schrift(Arial, 12, fett));
    Label6 = NeuesLabel(this, "Label6", 104, 104, 64, 13, QStringLiteral("Ergebnisse:"), Schrift(Tahoma, 11, fett), rot);
    LabelOp = NeuesLabel(this, "LabelOp", 35, 123, 59, 16, QStringLiteral("z1 + z2 ="), Schrift(MsSansSerif, 13, fett));
    EditzRe = NeuesEdit(this, "EditzRe", 104, 120, 401, 23, QStringLiteral("0/1"), Schrift(Arial, 12, fett));
    Label4 = NeuesLabel(this, "Label4", 509, 120, 20, 20, QStringLiteral("+ i"), Schrift(MsSansSerif, 16, fett));
    Label11 = NeuesLabel(this, "Label11", 532, 123, 8, 15, punkt, Schrift(Symbol, 12));
    EditzIm = NeuesEdit(this, "EditzIm", 542, 120, 427, 23, QStringLiteral("0/1"), Schrift(Arial, 12, fett));
    Label_z1_Betrag = NeuesLabel(this, "Label_z1_Betrag", 50, 147, 37, 16, QStringLiteral("| z | = "),
                                 Schrift(Arial, 13, fett));
    Label9 = NeuesLabel(this, "Label9", 90, 147, 10, 20, QStringLiteral("√"), Schrift(Symbol, 16, fett));
    EditZBetrag = NeuesEdit(this, "EditZBetrag", 104, 144, 465, 23, QStringLiteral("( 0 ) = 0"),
                            Schrift(Arial, 12, fett));
    EditZBetrag->setReadOnly(true);
    for (QLabel* weiss : {Label1, Label6}) {
        SetzeFarbe(weiss, QPalette::Window, Qt::white);
        weiss->setAutoFillBackground(true);
    }

    // One style object for every group box; the window owns it.
    auto* gruppenStil = new QCommonStyle;
    gruppenStil->setParent(this);

    GroupBoxOps = NeueGruppe(this, gruppenStil, "GroupBoxOps", 3, 176, 184, 417,
                             QStringLiteral("  Operationen mit z1, z2 "), Schrift(Arial, 13, fett),
                             QColor(255, 243, 232));
    GroupBoxIteration = NeueGruppe(this, gruppenStil, "GroupBoxIteration", 192, 176, 121, 417,
                                   QStringLiteral("  Iteration  "), Schrift(Arial, 13, fett),
                                   QColor(244, 255, 244));
    GroupBoxGleichungLoesen = NeueGruppe(this, gruppenStil, "GroupBoxGleichungLoesen", 316, 176, 256,
                                         417, QStringLiteral("  Gleichung lösen  "),
                                         Schrift(Arial, 13, fett), QColor(255, 242, 242));
    GroupBoxGrafik = NeueGruppe(this, gruppenStil, "GroupBoxGrafik", 576, 153, 401, 440,
                                QStringLiteral("  Grafische Darstellung  "),
                                Schrift(MsSansSerif, 13, fett), QColor(255, 244, 255));

    // Operations.
    QStringList methoden, operationen;
    for (const TWahl& methode : Methoden())
        methoden << QString::fromUtf8(methode.text);
    for (const TRechenart& art : Rechenarten())
        operationen << QString::fromUtf8(art.wahl.text);
    RadioGroupBruchDezimal =
        NeueRadioGruppe(GroupBoxOps, gruppenStil, "RadioGroupBruchDezimal", 32, 32, 121, 81,
                        QStringLiteral("   Methode   "), methoden, MethodeGruppe);
    RadioGroupOp = NeueRadioGruppe(GroupBoxOps, gruppenStil, "RadioGroupOp", 32, 128, 121, 137,
                                   QStringLiteral("  Berechnungen  "), operationen, OpGruppe);
    ButtonBerechneBruch = NeuerKnopf(GroupBoxOps, "ButtonBerechneBruch", 48, 280, 81, 25,
                                     QStringLiteral("Berechne "));

    // Iteration.
    Label1Iterformel = NeuesLabel(GroupBoxIteration, "Label1Iterformel", 9, 41, 99, 16,
                                  QStringLiteral("z(n+1)=z(n)²+z2 "), Schrift(Arial, 13, fett | unterstrichen));
    LabelN = NeuesLabel(GroupBoxIteration, "LabelN", 16, 81, 33, 16, QStringLiteral("n = 0"),
                        Schrift(MsSansSerif, 13, fett));
    ButtonStarteIter = NeuerKnopf(GroupBoxIteration, "ButtonStarteIter", 8, 104, 49, 25, QStringLiteral("Start"));
    ButtonZgleichNull = NeuerKnopf(GroupBoxIteration, "ButtonZgleichNull", 8, 136, 49, 25, QStringLiteral("z = 0"));
    ButtonIteriere = NeuerKnopf(GroupBoxIteration, "ButtonIteriere", 8, 168, 73, 25, QStringLiteral("Iteriere"));
    // Empty until the first "Start"; up to three lines below "Iteriere".
    LabelBahnurteil = Neu<QLabel>(GroupBoxIteration, "LabelBahnurteil", 8, 198, 107, 45);
    LabelBahnurteil->setFont(Schrift(Arial, 12, fett));
    LabelBahnurteil->setWordWrap(true);
    SetzeFarbe(LabelBahnurteil, QPalette::WindowText, Qt::black);
    LabelBahnurteil->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Equation solver.
    ButtonGleichungLoesen =
        NeuerKnopf(GroupBoxGleichungLoesen, "ButtonGleichungLoesen", 24, 26, 57, 25, QStringLiteral("Löse"));
    Labelzzhoch = NeuesLabel(GroupBoxGleichungLoesen, "Labelzzhoch", 96, 29, 17, 18, QStringLiteral("x^"),
                             Schrift(Arial, 15, fett));
    ComboBoxHochN = Neu<QComboBox>(GroupBoxGleichungLoesen, "ComboBoxHochN", 118, 28, 45, 24);
    ComboBoxHochN->setFont(Schrift(Arial, 13, fett));
    // Editable through its own line edit: setEditable would build the popup
    // list at once, which is a sixth of the window's creation time; this way
    // it is built when the list first opens.
    ComboBoxHochN->setLineEdit(new QLineEdit(ComboBoxHochN));
    ComboBoxHochN->setInsertPolicy(QComboBox::NoInsert);
    for (int i = 2; i <= 16; ++i)
        ComboBoxHochN->addItem(QString::number(i));
    AuswahlFolgtText(ComboBoxHochN);
    Labelgleichz2 = NeuesLabel(GroupBoxGleichungLoesen, "Labelgleichz2", 170, 29, 29, 18, QStringLiteral("= z2"),
                               Schrift(Arial, 15, fett));
    CheckBoxZ2Zeichnen = NeueCheckBox(GroupBoxGleichungLoesen, "CheckBoxZ2Zeichnen", 21, 64, 92, 17,
                                      QStringLiteral("zeichne z2"));
    CheckBoxVerbindeOP = NeueCheckBox(GroupBoxGleichungLoesen, "CheckBoxVerbindeOP", 120, 64, 121, 17,
                                      QStringLiteral("verbinde  O mit Xi "));
    Memo1 = Neu<QPlainTextEdit>(GroupBoxGleichungLoesen, "Memo1", 8, 84, 238, 328);
    Memo1->setFont(Schrift(Arial, 13, fett));
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::StrongFocus);
    Memo1->setTabChangesFocus(true);

    // Plot and view.
    CheckBoxRaster = NeueCheckBox(GroupBoxGrafik, "CheckBoxRaster", 18, 26, 71, 17, QStringLiteral("Raster :"));
    Labelxscl = NeuesLabel(GroupBoxGrafik, "Labelxscl", 95, 26, 31, 15, QStringLiteral("xscl="), Schrift(Arial, 12, fett));
    Editxscl = NeuesEdit(GroupBoxGrafik, "Editxscl", 126, 23, 43, 23, QStringLiteral("0,5"), Schrift(Arial, 12, fett));
    Labelyscl = NeuesLabel(GroupBoxGrafik, "Labelyscl", 175, 26, 30, 15, QStringLiteral("yscl="), Schrift(Arial, 12, fett));
    Edityscl = NeuesEdit(GroupBoxGrafik, "Edityscl", 206, 23, 43, 23, QStringLiteral("0,5"), Schrift(Arial, 12, fett));
    SpeedButtonZoomOut = NeuerBildknopf(GroupBoxGrafik, "SpeedButtonZoomOut", 282, 16, Knopfbilder::LupeMinus(),
                                         QStringLiteral("Grafikbereich größer"));
    SpeedButtonZoomIn = NeuerBildknopf(GroupBoxGrafik, "SpeedButtonZoomIn", 306, 16, Knopfbilder::LupePlus(),
                                        QStringLiteral("Grafikbereich kleiner"));
    SpeedButton1 = NeuerBildknopf(GroupBoxGrafik, "SpeedButton1", 338, 16, Knopfbilder::Klemmbrett());
    SpeedButtonGrafikReset = NeuerBildknopf(GroupBoxGrafik, "SpeedButtonGrafikReset", 370, 16, Knopfbilder::Kreuz());
    PaintBox1 = Neu<TPaintBox>(GroupBoxGrafik, "PaintBox1", 10, 50, 380, 380);
    PaintBox1->setFocusPolicy(Qt::NoFocus);
    // clang-format on

    // The labels that commands rewrite stay clear of what stands to their
    // right by the layout's narrowest gap between a label and its field.
    constexpr int abstand = 4;
    LabelOp->SetzeGrenze(EditzRe->x() - abstand);
    LabelN->SetzeGrenze(GroupBoxIteration->width() - abstand);
    ErzeugePolaranzeige();
    ErzeugeJuliaMenge();
}

void TForm1::SetzeTabReihenfolge()
{
    QList<QWidget*> reihe{Editz1Re, Editz1Im, Editz2Re, Editz2Im, EditzRe, EditzIm};
    // Inside each group box its own order; the boxes in the window's order.
    for (QAbstractButton* knopf : OpGruppe->buttons())
        reihe << knopf;
    reihe << ButtonBerechneBruch;
    for (QAbstractButton* knopf : MethodeGruppe->buttons())
        reihe << knopf;
    reihe << ButtonGleichungLoesen << ComboBoxHochN << Memo1 << CheckBoxVerbindeOP
          << CheckBoxZ2Zeichnen;
    reihe << Editxscl << Edityscl << CheckBoxRaster;
    reihe << ButtonStarteIter << ButtonZgleichNull << ButtonIteriere;
    reihe << EditZBetrag;
    // Added controls come last, so that the order of the others stays.
    reihe << CheckBoxJulia << KarteZ2;
    for (qsizetype i = 1; i < reihe.size(); ++i)
        setTabOrder(reihe[i - 1], reihe[i]);
}

void TForm1::VerbindeHandler()
{
    auto klick = [this](QAbstractButton* knopf, void (TForm1::*handler)()) {
        connect(knopf, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    klick(ButtonBerechneBruch, &TForm1::ButtonBerechneBruchClick);
    klick(ButtonStarteIter, &TForm1::ButtonStarteIterClick);
    klick(ButtonZgleichNull, &TForm1::ButtonZgleichNullClick);
    klick(ButtonIteriere, &TForm1::ButtonIteriereClick);
    klick(ButtonGleichungLoesen, &TForm1::ButtonGleichungLoesenClick);
    klick(CheckBoxZ2Zeichnen, &TForm1::CheckBoxZ2ZeichnenClick);
    klick(CheckBoxVerbindeOP, &TForm1::CheckBoxVerbindeOPClick);
    klick(CheckBoxRechnungZeichnen, &TForm1::CheckBoxRechnungZeichnenClick);
    klick(CheckBoxJulia, &TForm1::CheckBoxJuliaClick);
    klick(CheckBoxRaster, &TForm1::CheckBoxRasterClick);
    klick(SpeedButtonZoomOut, &TForm1::SpeedButtonZoomOutClick);
    klick(SpeedButtonZoomIn, &TForm1::SpeedButtonZoomInClick);
    klick(SpeedButton1, &TForm1::SpeedButton1Click);
    klick(SpeedButtonGrafikReset, &TForm1::SpeedButtonGrafikResetClick);
}

int TForm1::MethodeIndex() const { return MethodeGruppe->checkedId(); }

int TForm1::OperationIndex() const { return OpGruppe->checkedId(); }
