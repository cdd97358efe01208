// The main window: working state, controls and the handlers of every command.
// The controls are public members; their full types come with this header,
// so that the commands and the tests can use them directly.
#pragma once

#include "UGrafikK.h"
#include "UKomplexK.h"
#include "ansicht.h"
#include "ausgabe/bahnprotokoll.h"
#include "beschriftung.h"
#include "paintbox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QToolButton>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct TDruckauftrag;
class TJuliaRechner;
class TMandelbrotKarte;
struct TRechnung;

// Everything the program holds, from start to end; nothing is saved.
struct TArbeitsstand {
    TKomplexBruch z1B, z2B, zB;  // the master values
    TKomplex z1D, z2D, zD;  // decimal copies, made by the commands that need them
    TAnsicht ansicht{};  // the plot's view
    long double xscl = 0.0L, yscl = 0.0L;  // last values of the spacing fields' exit handlers
    // The view becomes the square from -halbeSeite to halbeSeite on both axes.
    void QuadratUmNull(long double halbeSeite)
    {
        ansicht = {-halbeSeite, halbeSeite, -halbeSeite, halbeSeite};
    }
    bool raster = false;
    std::int32_t n = 0;  // iteration steps since "Start"
    std::uint64_t starts = 0;  // how often a start got as far as setting n to 0
    bool ersterPaint = true;
    TFeld wurzeln;
    std::int32_t hochN = 0;
    std::string zaehlerText, nennerText;  // halves of the last split input
};

// Modal boxes go through here so that tests can record them instead.
namespace Dialoge {
// "Ganzzahlüberlauf !!", "Grafik im Clipboard !": text, title, one OK button.
extern std::function<void(const QString&)> Meldung;
// The standard error box: the text (with its full stop), an error icon.
extern std::function<void(const QString&)> Fehler;
// The application title: the program file's name up to its first ".",
// every letter after the first in lower case.
QString Anwendungstitel();
QString TitelAusDateiname(const QString& dateiname);
// The error text as the error box shows it: a "." is added when the last
// character sorts after "." by character code.
QString MitPunkt(const QString& text);
// The most characters a box quotes of its text.
inline constexpr qsizetype hoechstensZeichen = 300;
// What a box shows of a text: a text longer than hoechstensZeichen keeps its
// start and its end, cut in the middle with "…", so that the box fits on the
// screen; a run without blanks may wrap, through an invisible zero-width
// space. The error itself keeps the whole text.
QString Kastentext(const QString& text);
// The file dialog for saving the plot: starts in the folder, returns the
// chosen file, empty when the user cancelled. Asks before replacing a file.
extern std::function<QString(QWidget* eltern, const QString& ordner)> Speicherort;
// The system's print dialog and the printing, from the print module loaded
// on first use; fills in the job's answers.
extern std::function<void(TDruckauftrag& auftrag)> Drucken;
}  // namespace Dialoge

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    TArbeitsstand& Stand() { return stand_; }
    const TArbeitsstand& Stand() const { return stand_; }

    // Clears the plot and draws the empty coordinate system of the view.
    void KosNeu();

    // The plot area's accessible description tells in words what the plot
    // shows; each command that draws calls one of these at its end.
    void BeschreibeLeereFlaeche();
    void BeschreibeAnsicht();
    void BeschreibeBahnpunkt(long double x, long double y);
    void BeschreibeWurzeln(long double radius, long double winkel);

    // Handlers, named by control and event; they take no sender. Each runs
    // its command inside the error guard.
    void FormCreate();
    void Editz1ReExit();
    void Editz1ImExit();
    void Editz2ReExit();
    void Editz2ImExit();
    void EditzReExit();
    void EditzImExit();
    void EditxsclExit();
    void EditysclExit();
    void ButtonBerechneBruchClick();
    void CheckBoxRasterClick();
    void SpeedButtonGrafikResetClick();
    void SpeedButton1Click();
    void ButtonStarteIterClick();
    void ButtonZgleichNullClick();
    void ButtonIteriereClick();
    void SpeedButtonZoomOutClick();
    void SpeedButtonZoomInClick();
    void ButtonGleichungLoesenClick();
    void CheckBoxVerbindeOPClick();
    void CheckBoxZ2ZeichnenClick();
    void CheckBoxRechnungZeichnenClick();
    void CheckBoxJuliaClick();

    // Drawing primitives of the orbit and the solver on ZeichenCanvas.
    static void ZeichnePunkt(
        int r, QColor farbe, long double x, long double y, const TAnsicht& ansicht);
    static void ZeichneKreis(
        QColor farbe, long double xm, long double ym, long double r, const TAnsicht& ansicht);

    // Controls directly on the window.
    TBeschriftung *Label5, *Label1, *Label7, *Label2, *Label12, *Label8, *Label3, *Label10, *Label6,
        *LabelOp, *Label4, *Label11, *Label_z1_Betrag, *Label9;
    QLineEdit *Editz1Re, *Editz1Im, *Editz2Re, *Editz2Im, *EditzRe, *EditzIm, *EditZBetrag;
    QGroupBox *GroupBoxOps, *GroupBoxIteration, *GroupBoxGleichungLoesen, *GroupBoxGrafik;
    // GroupBoxOps.
    QGroupBox *RadioGroupBruchDezimal, *RadioGroupOp;
    QButtonGroup *MethodeGruppe, *OpGruppe;
    QPushButton* ButtonBerechneBruch;
    // Below "Berechne " (polaranzeige.cpp): the polar form of the result and
    // whether each calculation is drawn.
    QCheckBox* CheckBoxRechnungZeichnen;
    QLabel *LabelPolarBetrag, *LabelPolarWinkel, *LabelPolarForm;
    // GroupBoxIteration.
    TBeschriftung *Label1Iterformel, *LabelN;
    QLabel* LabelBahnurteil;  // the orbit's fate in words (bahnurteilanzeige.h)
    // Below it (juliamenge.cpp): the Julia set of z2 behind the plot, the
    // map of the Mandelbrot set that chooses z2 while the box is ticked, and
    // a note where no picture of the set can be made.
    QCheckBox* CheckBoxJulia;
    TMandelbrotKarte* KarteZ2;
    QLabel* LabelJuliaHinweis;
    QPushButton *ButtonStarteIter, *ButtonZgleichNull, *ButtonIteriere;
    // GroupBoxGleichungLoesen.
    QPushButton* ButtonGleichungLoesen;
    TBeschriftung *Labelzzhoch, *Labelgleichz2;
    QComboBox* ComboBoxHochN;
    QCheckBox *CheckBoxZ2Zeichnen, *CheckBoxVerbindeOP;
    QPlainTextEdit* Memo1;
    // GroupBoxGrafik.
    QCheckBox* CheckBoxRaster;
    TBeschriftung *Labelxscl, *Labelyscl;
    QLineEdit *Editxscl, *Edityscl;
    QToolButton *SpeedButtonZoomOut, *SpeedButtonZoomIn, *SpeedButton1, *SpeedButtonGrafikReset;
    TPaintBox* PaintBox1;

    // Selected index of a radio group (0-based), as the commands read it.
    int MethodeIndex() const;
    int OperationIndex() const;

    // True from an exit handler that gives its field the focus back until the
    // field has it again. Meanwhile no other control of the window takes a
    // press, a release, a wheel turn or a key, so a press that took the focus
    // from the field runs nothing. A shortcut gives its control the focus as
    // a click would and runs nothing while this holds.
    bool FeldHaeltFokus() const { return haltendesFeld_ != nullptr; }

    using Handler = void (TForm1::*)();

    // Keyboard and picture file. One table holds every shortcut: it makes
    // the shortcuts, the tooltips and the accessible descriptions.
    // What a key does: it clicks a control, whose tooltip and description
    // then name the key, or it runs a command that has no control of its own.
    using Tastenbefehl = std::variant<QAbstractButton*, Handler>;
    struct TTastenkuerzel {
        QKeySequence taste;
        QString anzeige;  // the key as tooltip and description name it, "Strg+R"
        Tastenbefehl befehl;
    };
    const std::vector<TTastenkuerzel>& Tastenkuerzel() const { return tastenkuerzel_; }
    // A shortcut acts as the click on its control: a control that takes the
    // focus takes it first, and a field that keeps it stops the command.
    void TasteWieKlick(QAbstractButton* knopf);
    // "Grafik speichern …" of the plot's context menu and its shortcut: asks
    // for the file, remembers its folder, writes the picture.
    void GrafikSpeichernClick();
    // Writes the plot in the type the name's ending chooses (export.h): the
    // same 380 × 380 pixels as the clipboard copy as PNG or BMP, the plot as
    // vector as SVG, the worksheet as PDF; whole or not at all. On a failure
    // the error box names the file and the reason, and it is false.
    bool SpeichereGrafik(const QString& datei);
    // Strg+P: the worksheet of the PDF file through the print dialog. A
    // failure shows the error box naming the printer or the file.
    void ArbeitsblattDruckenClick();
    // The orbit's rows since the last start, for the worksheet.
    const std::vector<TBahnzeile>& Bahnzeilen() const { return bahnprotokoll_.Zeilen(); }

signals:
    // The fraction arithmetic warned of an integer overflow (the message
    // seam), before its box is shown.
    void Ueberlaufwarnung();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ErzeugeSteuerelemente();
    void SetzeTabReihenfolge();
    void VerbindeHandler();
    // German accessible names and descriptions of the controls.
    void BenenneFuerZugang();
    // A fraction field, its exit handler and the value the handler stores
    // into. The six rows serve the handlers, the focus watch, Return and the
    // start-up.
    struct Bruchfeld {
        QLineEdit* TForm1::*feld;
        Handler exitHandler;
        TBruch& (*ziel)(TArbeitsstand&);
    };
    static const Bruchfeld bruchfelder_[6];
    // Every control whose focus loss runs an exit handler, with that handler.
    std::vector<std::pair<QLineEdit*, Handler>> Austritte() const;

    // Return in a fraction field stores it and, when it converted, computes.
    void VerbindeEingabetaste();
    void BruchfeldReturn(Handler exitHandler);
    // The world point under the mouse as the plot's tooltip.
    void ZeigeZeigerort();
    // Runs a command; an error of the arithmetic ends it and shows the box.
    void Ausfuehren(const std::function<void()>& befehl);
    // The common exit handler of the six fraction fields: reads the field of
    // the handler's row into its value; remembers in bruchfeldGelesen_
    // whether both halves converted.
    void BruchfeldExit(Handler exitHandler);
    // The common exit handler of the two spacing fields.
    void SkalaExit(QLineEdit* feld, long double& ziel);
    void FokusZurueck(QWidget* feld);
    // Watches the fields' focus losses and, ahead of every receiver, the
    // input events that FeldHaeltFokus() holds back.
    void VerbindeFelder();
    void TrenneFelder();
    bool HaeltZurueck(QObject* empfaenger, QEvent* ereignis) const;
    // z of the chosen method into its two fields (zahlanzeige.h, ZTexte).
    void SchreibeZ(const char* strich);
    // The modulus line of zD: "(|z|²) = |z|".
    void SchreibeBetragDezimal();
    // The modulus line of zB: "(Zaehler/Nenner) = |z|", the squared modulus
    // evaluated once for each of its four uses. Throws on an error and then
    // leaves EditZBetrag as it was.
    void SchreibeBetragBruch();
    void FormPaint();
    void VerbindeTastatur();
    void RichteKontextmenueEin();
    // The controls of the polar form and the drawn calculation.
    void ErzeugePolaranzeige();
    // The polar lines of the z the result fields show; empty lines clear them.
    void SchreibePolarform();
    // The end of a "Berechne " that wrote its result: remembers the
    // calculation and draws it while the box is ticked. An operation the
    // method does not define is no calculation; after an overflow warning
    // in z itself nothing of it is drawn.
    void RechnungFertig(bool gerechnet, bool ueberlauf);
    void ZeichneLetzteRechnung();
    // Writes the orbit's fate under the buttons (bahnurteilanzeige.h).
    void ZeigeBahnurteil();
    // The Julia set's box, its note and its worker.
    void ErzeugeJuliaMenge();
    // While the box is ticked: moves the map's cross to z2 and asks for the
    // picture of the view and z2 as they are now, or says why there is none.
    void JuliaFolgen();
    // z2 chosen on the map, written into its fields as if typed.
    void WaehleZ2(const TKomplexBruch& z2);

    TArbeitsstand stand_;
    std::vector<TTastenkuerzel> tastenkuerzel_;
    // The field that gets the focus back. While it is set no focus loss is an
    // exit: the control that has the focus meanwhile was never chosen.
    QPointer<QWidget> haltendesFeld_;
    QObject* vorfilter_ = nullptr;
    // Whether the last fraction exit handler stored both halves.
    bool bruchfeldGelesen_ = false;
    // What the plot's description says: the coordinate system, and how many
    // orbit points were drawn on it since.
    QString ansichtText_;
    int bahnPunkte_ = 0;
    // The last calculation drawn or to be drawn when the box is ticked.
    std::shared_ptr<const TRechnung> letzteRechnung_;
    // Overflow warnings shown so far, so that a command sees its own. Counted
    // by the one receiver of the core, which must not hold a window that may
    // be gone when the next warning comes.
    static inline std::uint64_t meldungen_ = 0;
    TJuliaRechner* juliaRechner_ = nullptr;
    // Each orbit step's texts, noted at the end of the commands of the orbit.
    TBahnprotokoll bahnprotokoll_{*this};
};
