// A long, seeded run of random input through the whole window: texts typed
// into every field, focus moves, clicks on every button and check box, list
// and radio choices, runs of zoom clicks, odd tick spacings. After every
// action the boxes shown, the time it took and the working state are checked
// against what the fields and the commands promise.
//
// VELORIN_ZUFALL_SEED picks the seed (printed, so a failure can be replayed),
// VELORIN_ZUFALL_AKTIONEN the number of actions.
#include "VelorinU.h"
#include "fenstertest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMap>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>

// Exact complex-fraction arithmetic on 128-bit integers, kept apart from the
// program's own: each step forms its integers exactly and gives up (nullopt)
// where one leaves the 64-bit range, so a result that exists is the one the
// fraction arithmetic must give.
namespace exakt {

using i128 = __int128;

struct B {
    i128 z, n;
};

bool Passt(i128 x) { return x >= INT64_MIN && x <= INT64_MAX; }
i128 Betrag(i128 x) { return x < 0 ? -x : x; }

i128 GgT(i128 a, i128 b)
{
    a = Betrag(a);
    b = Betrag(b);
    while (b != 0) {
        const i128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// Reduced: 0/1, 1/0, or a positive denominator and no common divisor.
std::optional<B> Gekuerzt(i128 z, i128 n)
{
    if (!Passt(z) || !Passt(n) || z == INT64_MIN || n == INT64_MIN)
        return std::nullopt;
    if (z == 0 && n == 0)
        return std::nullopt;  // an error, not a result
    if (n == 0)
        return B{1, 0};
    if (z == 0)
        return B{0, 1};
    const i128 g = GgT(z, n);
    const bool negativ = (z < 0) != (n < 0);
    return B{negativ ? -Betrag(z) / g : Betrag(z) / g, Betrag(n) / g};
}

std::optional<B> Add(std::optional<B> a, std::optional<B> b)
{
    if (!a || !b)
        return std::nullopt;
    const i128 ps = a->z * b->n, rq = b->z * a->n;
    if (!Passt(ps) || !Passt(rq))
        return std::nullopt;
    return Gekuerzt(ps + rq, a->n * b->n);
}

std::optional<B> Neg(std::optional<B> a)
{
    if (!a)
        return std::nullopt;
    return B{-a->z, a->n};
}

std::optional<B> Mul(std::optional<B> a, std::optional<B> b)
{
    if (!a || !b)
        return std::nullopt;
    return Gekuerzt(a->z * b->z, a->n * b->n);
}

std::optional<B> Div(std::optional<B> a, std::optional<B> b)
{
    if (!a || !b)
        return std::nullopt;
    return Gekuerzt(a->z * b->n, a->n * b->z);
}

struct K {
    std::optional<B> re, im;
};

K KMul(const K& x, const K& y)
{
    const auto t1 = Mul(x.im, y.im);
    const auto t2 = Mul(x.re, y.re);
    const auto re = Add(t2, Neg(t1));
    const auto t3 = Mul(x.im, y.re);
    const auto t4 = Mul(x.re, y.im);
    return {re, Add(t4, t3)};
}

// The fraction result of the operation with this index (+, -, *, /, Kürze
// z1); nullopt where it is not defined or an integer leaves 64 bits.
std::optional<TKomplexBruch> Berechne(int operation, TKomplexBruch z1, TKomplexBruch z2)
{
    const auto b = [](TBruch x) { return std::optional<B>(B{x.Zaehler, x.Nenner}); };
    const K x{b(z1.Re), b(z1.Im)}, y{b(z2.Re), b(z2.Im)};
    K e;
    switch (operation) {
    case 0:
        e = {Add(x.re, y.re), Add(x.im, y.im)};
        break;
    case 1:
        e = {Add(x.re, Neg(y.re)), Add(x.im, Neg(y.im))};
        break;
    case 2:
        e = KMul(x, y);
        break;
    case 3: {
        const K w{y.re, Neg(y.im)};
        const K n = KMul(x, w);
        const K m = KMul(y, w);
        e = {Div(n.re, m.re), Div(n.im, m.re)};
        break;
    }
    case 4:
        e = {Gekuerzt(x.re->z, x.re->n), Gekuerzt(x.im->z, x.im->n)};
        break;
    default:
        return std::nullopt;
    }
    if (!e.re || !e.im)
        return std::nullopt;
    return TKomplexBruch{{static_cast<std::int64_t>(e.re->z), static_cast<std::int64_t>(e.re->n)},
        {static_cast<std::int64_t>(e.im->z), static_cast<std::int64_t>(e.im->n)}};
}

}  // namespace exakt

namespace {

constexpr quint64 StandardSaat = 20240611;
constexpr quint64 StandardAktionen = 20000;
// A hang detector, not a speed test: far above anything a click needs.
constexpr qint64 HoechstdauerMs = 2000;

quint64 AusUmgebung(const char* name, quint64 standard)
{
    bool ok = false;
    const quint64 wert = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? wert : standard;
}

// The error box shows one of these, or the conversion error of a spacing
// field with its quoted text.
const QStringList Fehlertexte = {
    QStringLiteral("Division durch Null."),
    QStringLiteral("Ungültige Gleitkommaoperation."),
    QStringLiteral("Gleitkommadivision durch Null."),
    QStringLiteral("Gleitkommaüberlauf."),
};
const QString Ueberlauf = QStringLiteral("Gleitkommaüberlauf.");
const QString Ganzzahlueberlauf = QStringLiteral("Ganzzahlüberlauf !!");
const QString ImClipboard = QStringLiteral("Grafik im Clipboard !");

const QRegularExpression& KeinGleitkommawert()
{
    static const QRegularExpression muster(
        QStringLiteral("^'(.*)' ist kein gültiger Gleitkommawert\\.$"),
        QRegularExpression::DotMatchesEverythingOption);
    return muster;
}

// What a pupil might type into a fraction field: fractions, 32-bit extremes,
// hexadecimal patterns, zero denominators, decimal texts, blanks and junk.
const QStringList Bruchtexte = {"4/9",
    "5",
    "-3/10",
    "7/10",
    " 3/ 4",
    "6/-8",
    "2/4",
    "$10/3",
    "0x1F",
    "1",
    "0",
    "-1",
    "0/1",
    "1/0",
    "5/0",
    "0/0",
    "-0/0",
    "2147483647/-2147483648",
    "-2147483648/2147483647",
    "2147483647",
    "-2147483648",
    "2147483647/1",
    "$FFFFFFFF",
    "$7FFFFFFF/$80000000",
    "-$FFFFFFFF/x10",
    "0XffffFFFF/0x7fffffff",
    "65536",
    "65536/-65536",
    "46341/46340",
    "3037000499/1",
    "abc",
    "3 /4",
    "3/4 ",
    "1/2/3",
    "/5",
    "7/",
    "",
    " ",
    "   ",
    "0,5",
    "-0,25",
    "1E5",
    "2147483648/1",
    "-2147483649",
    "$100000000",
    "+",
    "-",
    "+-5",
    "--5",
    "12 / 5",
    "0x",
    "$",
    "\t5",
    "5\t",
    "ä/ö",
    "½",
    "99999999999999999999",
    "00000000000000000000007/0009",
    "+0007/-0"};

// Tick spacings: ordinary, tiny, huge, zero, negative, beyond the range, junk.
// The plain values that make the special cases: zero, one, zero denominators.
const QStringList Einfache = {"0", "0/1", "0/7", "-0", "1", "-1", "2", "1/0", "0/0"};

const QStringList Abstandstexte = {"0,5",
    "1",
    "0,25",
    "2",
    " 2 ",
    "1E-1",
    "1E-30",
    "1E300",
    "1E-4950",
    "1E4932",
    "1E5000",
    "1E-5000",
    "0",
    "-0",
    "0,0",
    "-3",
    "-0,25",
    "-1E-30",
    "-1E300",
    ",5",
    ",",
    "+7",
    "1e3",
    "abc",
    "",
    " ",
    "0.5",
    "1,5E2",
    "NaN",
    "inf",
    "-",
    "1E",
    "5 5",
    "0,000001"};

const QString Zeichenvorrat = QStringLiteral(" 0123456789-+/$xX,.EeaFä\t");

// The timer around an action is never read when the action does not end.
// This watch ends the program instead, naming the action, once one runs
// far beyond the limit.
class Wachhund {
public:
    explicit Wachhund(std::chrono::milliseconds grenze) : grenze_(grenze) {}
    ~Wachhund()
    {
        {
            const std::lock_guard<std::mutex> sperre(mutex_);
            ende_ = true;
        }
        wecker_.notify_all();
        faden_.join();
    }
    Wachhund(const Wachhund&) = delete;
    Wachhund& operator=(const Wachhund&) = delete;

    void Beginne(std::string aktion)
    {
        const std::lock_guard<std::mutex> sperre(mutex_);
        aktion_ = std::move(aktion);
        beginn_ = std::chrono::steady_clock::now();
        laeuft_ = true;
    }
    void Beende()
    {
        const std::lock_guard<std::mutex> sperre(mutex_);
        laeuft_ = false;
    }

private:
    void Wache()
    {
        std::unique_lock<std::mutex> sperre(mutex_);
        while (!ende_) {
            wecker_.wait_for(sperre, std::chrono::milliseconds(100));
            if (laeuft_ && std::chrono::steady_clock::now() - beginn_ > grenze_) {
                std::fprintf(stderr,
                    "Aktion endet nicht nach %lld ms: %s\n",
                    static_cast<long long>(grenze_.count()),
                    aktion_.c_str());
                std::abort();
            }
        }
    }

    const std::chrono::milliseconds grenze_;
    std::mutex mutex_;
    std::condition_variable wecker_;
    std::string aktion_;
    std::chrono::steady_clock::time_point beginn_;
    bool laeuft_ = false;
    bool ende_ = false;
    std::thread faden_{[this] { Wache(); }};  // last: starts once the rest exists
};

bool Gleich(TBruch a, TBruch b) { return a.Zaehler == b.Zaehler && a.Nenner == b.Nenner; }

bool Gleich(const TKomplexBruch& a, const TKomplexBruch& b)
{
    return Gleich(a.Re, b.Re) && Gleich(a.Im, b.Im);
}

bool Gleich(const TKomplex& a, const TKomplex& b)
{
    const auto zahl = [](long double x, long double y) {
        return x == y || (std::isnan(x) && std::isnan(y));
    };
    return zahl(a.Re, b.Re) && zahl(a.Im, b.Im);
}

// The decimal copy is the extended quotient of each part of the fractions.
bool KopieStimmt(const TKomplex& d, const TKomplexBruch& b)
{
    try {
        return Gleich(d, TKomplex{BruchZuZahl(b.Re), BruchZuZahl(b.Im)});
    } catch (const Rechenfehler&) {
        return false;
    }
}

QString AlsText(TBruch b) { return QStringLiteral("%1/%2").arg(b.Zaehler).arg(b.Nenner); }

QString AlsText(long double x) { return QString::fromStdString(ZahlZuText(x)); }

QString Zitat(QString text)
{
    return QLatin1Char('\'') + text.replace(QLatin1Char('\t'), QLatin1String("\\t")) +
        QLatin1Char('\'');
}

// The halves of a fraction text: split at the first "/", nothing trimmed.
std::pair<std::string, std::string> Haelften(const QString& text)
{
    const std::string s = text.toStdString();
    const auto strich = s.find('/');
    if (strich == std::string::npos)
        return {s, "1"};
    return {s.substr(0, strich), s.substr(strich + 1)};
}

bool Druckbar(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    return true;
}

// The commands an action runs; what may change and what a box may say
// depends on it.
enum class Befehl {
    Keiner,
    Berechne,
    Start,
    Null,
    Iteriere,
    Loese,
    ZoomIn,
    ZoomOut,
    Reset,
    Clipboard
};

}  // namespace

class TestZufall : public Fenstertest {
    Q_OBJECT

    std::mt19937_64 zufall;
    std::unique_ptr<Wachhund> wachhund;

    QList<QWidget*> steuerelemente;  // every control that takes the focus
    QList<QLineEdit*> bruchfelder, abstandsfelder;
    QList<QAbstractButton*> knoepfe, kontrollkaestchen, radioknoepfe;

    quint64 saat = 0;
    quint64 ziel = 0;  // actions to run
    quint64 aktionen = 0;
    QStringList verlauf;  // the last actions, for the report of a failure
    QString verstoss;  // the first broken promise
    TArbeitsstand vorher;
    int methodeVorher = 0;
    int operationVorher = 0;
    QString letzterFehler;  // the error box of the last action, if any
    Befehl befehlDerAktion = Befehl::Keiner;  // what the action ran, known after it
    bool ueberlaufGemeldet = false;  // a "Ganzzahlüberlauf !!" in the last action
    QWidget* erwarteterFokus = nullptr;
    bool nullAnsicht = false;  // the view halved down to zero by zoom clicks
    bool ansichtHalten = false;  // no solve, which would fit the view anew

    // Counters for the summary and to show that the checks were reached.
    struct Bilanz {
        QMap<QString, int> aktionenJeArt, fehlerJeText, meldungenJeText;
        int bruchAusgaenge = 0, abstandAusgaenge = 0, fokusZurueck = 0, exaktVerglichen = 0,
            gehalteneKlicks = 0, returnBerechnet = 0;
        qint64 laengsteMs = 0;
        QString laengsteAktion;
        long double kleinstesXmax = 2.0L, groesstesXmax = 2.0L;
    } bilanz;

    quint64 Zahl(quint64 grenze) { return zufall() % grenze; }
    bool Muenze(int prozent) { return Zahl(100) < static_cast<quint64>(prozent); }
    template <class T>
    T Eines(const QList<T>& liste)
    {
        return liste[static_cast<qsizetype>(Zahl(static_cast<quint64>(liste.size())))];
    }

    void Verstoss(const QString& was)
    {
        if (verstoss.isEmpty())
            verstoss = was;
    }

    // Radio buttons have no name of their own: their caption stands in.
    static QString Name(const QWidget* w)
    {
        if (!w)
            return QStringLiteral("<keiner>");
        if (w->objectName().isEmpty())
            if (const auto* knopf = qobject_cast<const QAbstractButton*>(w))
                return knopf->text();
        return w->objectName();
    }

    // The control with the focus; the list's own line edit counts as the list.
    QWidget* Fokus() const
    {
        QWidget* w = QApplication::focusWidget();
        while (w && !steuerelemente.contains(w))
            w = w->parentWidget();
        return w;
    }

    // ------------------------------------------------------------ random texts

    QString ZufallsZeichen(int hoechstens)
    {
        QString text;
        const int laenge = static_cast<int>(Zahl(static_cast<quint64>(hoechstens) + 1));
        for (int i = 0; i < laenge; ++i)
            text += Zeichenvorrat[static_cast<qsizetype>(
                Zahl(static_cast<quint64>(Zeichenvorrat.size())))];
        return text;
    }

    qint32 ZufallsGanz32() { return static_cast<qint32>(static_cast<quint32>(zufall())); }

    QString ZufallsBruch()
    {
        switch (Zahl(7)) {
        case 0:
            return QStringLiteral("%1/%2")
                .arg(static_cast<int>(Zahl(41)) - 20)
                .arg(static_cast<int>(Zahl(41)) - 20);
        case 1:
            return QString::number(static_cast<int>(Zahl(2001)) - 1000);
        case 2:
            return QStringLiteral("%1/%2").arg(ZufallsGanz32()).arg(ZufallsGanz32());
        case 3:
            return QStringLiteral("$%1/%2")
                .arg(static_cast<quint32>(zufall()), 0, 16)
                .arg(static_cast<int>(Zahl(9)) + 1);
        case 4:
            return ZufallsZeichen(10);
        case 5:
            return Eines(Einfache);
        default:
            return Eines(Bruchtexte);
        }
    }

    QString ZufallsAbstand()
    {
        switch (Zahl(4)) {
        case 0:
            return QStringLiteral("%1,%2E%3")
                .arg(static_cast<int>(Zahl(19)) - 9)
                .arg(Zahl(100))
                .arg(static_cast<int>(Zahl(81)) - 40);
        case 1:
            return ZufallsZeichen(6);
        default:
            return Eines(Abstandstexte);
        }
    }

    // ------------------------------------------------------------ exits

    QLineEdit* QuelleDesAusgangs(QWidget* verlassen) const
    {
        if (verlassen == form->EditZBetrag)  // shares the exit handler of EditzRe
            return form->EditzRe;
        for (QLineEdit* feld : bruchfelder)
            if (feld == verlassen)
                return feld;
        for (QLineEdit* feld : abstandsfelder)
            if (feld == verlassen)
                return feld;
        return nullptr;
    }

    TBruch& Ziel(TArbeitsstand& s, const QLineEdit* feld) const
    {
        if (feld == form->Editz1Re)
            return s.z1B.Re;
        if (feld == form->Editz1Im)
            return s.z1B.Im;
        if (feld == form->Editz2Re)
            return s.z2B.Re;
        if (feld == form->Editz2Im)
            return s.z2B.Im;
        if (feld == form->EditzRe)
            return s.zB.Re;
        return s.zB.Im;
    }

    // Moves the focus and, when a field was left, checks what its exit
    // handler stored against the field's text.
    void Bewege(const std::function<void()>& bewegung)
    {
        QWidget* alt = Fokus();
        QLineEdit* quelle = QuelleDesAusgangs(alt);
        const QString text = quelle ? quelle->text() : QString();
        const TArbeitsstand s = form->Stand();
        bewegung();
        if (quelle && Fokus() != alt) {
            if (abstandsfelder.contains(quelle))
                PruefeAbstandsausgang(quelle, text, s);
            else
                PruefeBruchausgang(quelle, text, s);
        }
        // A command that follows is measured against the state after the exit.
        vorher = form->Stand();
    }

    // Each half is stored as soon as it converts; a failing half stops the
    // handler and gives the focus back to the field.
    // The state after the exit of a fraction field with this text; ok when
    // both halves converted.
    TArbeitsstand NachBruchausgang(
        QLineEdit* quelle, const QString& text, const TArbeitsstand& s, bool& ok) const
    {
        TArbeitsstand erwartet = s;
        TBruch& ziel = Ziel(erwartet, quelle);
        const auto [zaehlerText, nennerText] = Haelften(text);
        erwartet.zaehlerText = zaehlerText;
        erwartet.nennerText = nennerText;
        std::int32_t wert = 0;
        ok = TextZuGanz(zaehlerText, wert);
        if (ok) {
            ziel.Zaehler = wert;
            ok = TextZuGanz(nennerText, wert);
            if (ok)
                ziel.Nenner = wert;
        }
        return erwartet;
    }

    void PruefeBruchausgang(QLineEdit* quelle, const QString& text, const TArbeitsstand& s)
    {
        ++bilanz.bruchAusgaenge;
        bool ok = false;
        TArbeitsstand erwartet = NachBruchausgang(quelle, text, s, ok);
        const TBruch& ziel = Ziel(erwartet, quelle);
        const std::string& zaehlerText = erwartet.zaehlerText;
        const std::string& nennerText = erwartet.nennerText;
        const TArbeitsstand& ist = form->Stand();
        if (!Gleich(ist.z1B, erwartet.z1B) || !Gleich(ist.z2B, erwartet.z2B) ||
            !Gleich(ist.zB, erwartet.zB))
            Verstoss(QStringLiteral("Ausgang %1 mit %2: gespeichert %3, erwartet %4")
                         .arg(Name(quelle),
                             Zitat(text),
                             AlsText(Ziel(form->Stand(), quelle)),
                             AlsText(ziel)));
        if (ist.zaehlerText != zaehlerText || ist.nennerText != nennerText)
            Verstoss(QStringLiteral("Ausgang %1 mit %2: Hälften %3 und %4")
                         .arg(Name(quelle),
                             Zitat(text),
                             Zitat(QString::fromStdString(ist.zaehlerText)),
                             Zitat(QString::fromStdString(ist.nennerText))));
        if (!ok)
            erwarteterFokus = quelle;
    }

    // A number is kept, made positive by the handler's rule if needed; a text
    // that is not one stays and takes the focus back.
    void PruefeAbstandsausgang(QLineEdit* quelle, const QString& text, const TArbeitsstand& s)
    {
        ++bilanz.abstandAusgaenge;
        const bool x = quelle == form->Editxscl;
        const long double alt = x ? s.xscl : s.yscl;
        const long double ist = x ? form->Stand().xscl : form->Stand().yscl;
        long double v = 0.0L;
        try {
            v = TextZuZahl(text.toStdString());
        } catch (const Rechenfehler&) {
            if (ist != alt || quelle->text() != text)
                Verstoss(QStringLiteral("Ausgang %1 mit %2 änderte den Abstand oder den Text")
                             .arg(Name(quelle), Zitat(text)));
            erwarteterFokus = quelle;
            return;
        }
        const long double erwartet = v > 0.0L ? v : (v == 0.0L ? 1.0L : -v);
        const QString erwarteterText = v > 0.0L ? text : AlsText(erwartet);
        if (ist != erwartet || quelle->text() != erwarteterText)
            Verstoss(QStringLiteral("Ausgang %1 mit %2: Abstand %3, Text %4")
                         .arg(Name(quelle), Zitat(text), AlsText(ist), Zitat(quelle->text())));
        long double danach = 0.0L;
        try {
            danach = TextZuZahl(quelle->text().toStdString());
        } catch (const Rechenfehler&) {
            danach = -1.0L;
        }
        if (!(danach > 0.0L))
            Verstoss(QStringLiteral("Ausgang %1 mit %2 hinterließ %3, keine positive Zahl")
                         .arg(Name(quelle), Zitat(text), Zitat(quelle->text())));
    }

    // Runs the queued work (a focus given back arrives here) and checks that
    // a failed exit got its focus back.
    void Ausklingen()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        if (erwarteterFokus) {
            ++bilanz.fokusZurueck;
            if (Fokus() != erwarteterFokus)
                Verstoss(QStringLiteral("Fokus bei %1 statt zurück bei %2")
                             .arg(Name(Fokus()), Name(erwarteterFokus)));
            erwarteterFokus = nullptr;
        }
    }

    // ------------------------------------------------------------ one action

    void Fuehre(const QString& art,
        const QString& beschreibung,
        Befehl befehl,
        const std::function<void()>& tun)
    {
        ++aktionen;
        ++bilanz.aktionenJeArt[art];
        verlauf << QStringLiteral("#%1 %2").arg(aktionen).arg(beschreibung);
        if (verlauf.size() > 25)
            verlauf.removeFirst();
        vorher = form->Stand();
        methodeVorher = form->MethodeIndex();
        operationVorher = form->OperationIndex();
        befehlDerAktion = befehl;
        wachhund->Beginne(
            QStringLiteral("Saat %1, %2").arg(saat).arg(verlauf.last()).toStdString());
        QElapsedTimer uhr;
        uhr.start();
        tun();
        Ausklingen();
        const qint64 dauer = uhr.elapsed();
        wachhund->Beende();
        if (dauer > bilanz.laengsteMs) {
            bilanz.laengsteMs = dauer;
            bilanz.laengsteAktion = beschreibung;
        }
        if (dauer >= HoechstdauerMs)
            Verstoss(QStringLiteral("Aktion dauerte %1 ms").arg(dauer));
        if (QApplication::activeWindow() != form.get())
            Verstoss(QStringLiteral("Fenster nicht mehr aktiv"));
        const bool fehlerGezeigt = PruefeKaesten(befehlDerAktion);
        PruefeStand(befehlDerAktion, fehlerGezeigt);
    }

    // Every box carries one of the program's texts, from a command that can
    // raise it; returns whether an error box was shown.
    bool PruefeKaesten(Befehl befehl)
    {
        int fehler = 0, clipboard = 0;
        letzterFehler.clear();
        ueberlaufGemeldet = false;
        for (const QString& kasten : protokoll->Nimm()) {
            if (kasten.startsWith(QStringLiteral("Fehler: "))) {
                const QString text = kasten.mid(8);
                ++fehler;
                letzterFehler = text;
                const QRegularExpressionMatch treffer = KeinGleitkommawert().match(text);
                if (treffer.hasMatch()) {
                    ++bilanz.fehlerJeText[QStringLiteral("'…' ist kein gültiger Gleitkommawert.")];
                    const QString zitat = treffer.captured(1);
                    if (zitat != form->Editxscl->text() && zitat != form->Edityscl->text())
                        Verstoss(
                            QStringLiteral("Umwandlungsfehler nennt %1, kein Abstandsfeld hält ihn")
                                .arg(Zitat(zitat)));
                } else if (Fehlertexte.contains(text)) {
                    ++bilanz.fehlerJeText[text];
                } else {
                    Verstoss(QStringLiteral("Unbekannter Fehlertext %1").arg(Zitat(text)));
                }
            } else {
                const QString text = kasten.mid(9);
                ++bilanz.meldungenJeText[text];
                if (text == ImClipboard) {
                    ++clipboard;
                    if (befehl != Befehl::Clipboard)
                        Verstoss(QStringLiteral("Clipboard-Meldung ohne Clipboard-Knopf"));
                } else if (text == Ganzzahlueberlauf) {
                    ueberlaufGemeldet = true;
                    if ((befehl != Befehl::Berechne && befehl != Befehl::Iteriere) ||
                        methodeVorher != 1)
                        Verstoss(QStringLiteral("Ganzzahlüberlauf ohne Rechnung mit Brüchen"));
                } else {
                    Verstoss(QStringLiteral("Unbekannte Meldung %1").arg(Zitat(text)));
                }
            }
        }
        if (fehler > (befehl == Befehl::Keiner ? 0 : 1))
            Verstoss(QStringLiteral("%1 Fehlerkästen in einer Aktion").arg(fehler));
        if (befehl == Befehl::Clipboard && fehler == 0 && clipboard != 1)
            Verstoss(QStringLiteral("%1 Clipboard-Meldungen statt einer").arg(clipboard));
        return fehler > 0;
    }

    void PruefeStand(Befehl befehl, bool fehler)
    {
        const TArbeitsstand& s = form->Stand();
        if (form->LabelN->text() != QStringLiteral("n = %1").arg(s.n))
            Verstoss(QStringLiteral("%1 bei n = %2").arg(Zitat(form->LabelN->text())).arg(s.n));
        if (s.raster != form->CheckBoxRaster->isChecked())
            Verstoss(QStringLiteral("raster weicht vom Kästchen ab"));
        if (!(s.ansicht.xmin == -s.ansicht.xmax && s.ansicht.ymin == -s.ansicht.xmax &&
                s.ansicht.ymax == s.ansicht.xmax))
            Verstoss(QStringLiteral("Ansicht kein Quadrat um O: %1..%2 × %3..%4")
                         .arg(AlsText(s.ansicht.xmin),
                             AlsText(s.ansicht.xmax),
                             AlsText(s.ansicht.ymin),
                             AlsText(s.ansicht.ymax)));
        bilanz.kleinstesXmax = std::min(bilanz.kleinstesXmax, s.ansicht.xmax);
        bilanz.groesstesXmax = std::max(bilanz.groesstesXmax, s.ansicht.xmax);

        const bool ansichtGleich = s.ansicht.xmax == vorher.ansicht.xmax;
        const bool zaehlerGleich = s.n == vorher.n;
        switch (befehl) {
        case Befehl::Keiner:
        case Befehl::Reset:
        case Befehl::Clipboard:
            if (!ansichtGleich || !zaehlerGleich || !Gleich(s.zD, vorher.zD) ||
                !Gleich(s.z1D, vorher.z1D) || !Gleich(s.z2D, vorher.z2D) || s.hochN != vorher.hochN)
                Verstoss(QStringLiteral("Stand änderte sich ohne Befehl"));
            break;
        case Befehl::Berechne:
            PruefeBerechnung(fehler);
            break;
        case Befehl::Start:
            if (!ansichtGleich || (fehler ? !(zaehlerGleich || s.n == 0) : s.n != 0))
                Verstoss(QStringLiteral("Start: n = %1, vorher %2").arg(s.n).arg(vorher.n));
            if (!fehler && !KopieStimmt(s.zD, s.zB))
                Verstoss(QStringLiteral("Start: zD ist nicht zB"));
            break;
        case Befehl::Null:
            if (!Gleich(s.zB, TKomplexBruch{{0, 1}, {0, 1}}) ||
                form->EditzRe->text() != QStringLiteral("0/1") ||
                form->EditzIm->text() != QStringLiteral("0/1") || !zaehlerGleich)
                Verstoss(QStringLiteral("z = 0 ließ zB bei %1, %2")
                             .arg(AlsText(s.zB.Re), AlsText(s.zB.Im)));
            break;
        case Befehl::Iteriere:
            PruefeSchritt(fehler);
            break;
        case Befehl::Loese:
            PruefeLoesung(fehler);
            break;
        case Befehl::ZoomIn:
        case Befehl::ZoomOut:
            PruefeZoom(befehl == Befehl::ZoomOut, fehler);
            break;
        }
        // Only zoom clicks halving the view down to zero leave it without size.
        if (s.ansicht.xmax > 0.0L)
            nullAnsicht = false;
        else if (!nullAnsicht)
            Verstoss(QStringLiteral("xmax = %1").arg(AlsText(s.ansicht.xmax)));
    }

    // The fields show the stored result in its method's form; the other
    // method's values stay untouched.
    void PruefeBerechnung(bool fehler)
    {
        const TArbeitsstand& s = form->Stand();
        if (s.ansicht.xmax != vorher.ansicht.xmax || s.n != vorher.n)
            Verstoss(QStringLiteral("Berechne änderte Ansicht oder n"));
        if (methodeVorher == 0) {
            if (!Gleich(s.zB, vorher.zB))
                Verstoss(QStringLiteral("Berechne dezimal änderte zB"));
            if (!fehler && (!KopieStimmt(s.z1D, s.z1B) || !KopieStimmt(s.z2D, s.z2B)))
                Verstoss(QStringLiteral("Berechne dezimal: z1D oder z2D nicht aufgefrischt"));
            if (!fehler &&
                (form->EditzRe->text() != AlsText(s.zD.Re) ||
                    form->EditzIm->text() != AlsText(s.zD.Im)))
                Verstoss(QStringLiteral("Berechne dezimal: Felder %1, %2 zeigen zD nicht")
                             .arg(Zitat(form->EditzRe->text()), Zitat(form->EditzIm->text())));
        } else {
            if (!Gleich(s.zD, vorher.zD) || !Gleich(s.z1D, vorher.z1D) ||
                !Gleich(s.z2D, vorher.z2D))
                Verstoss(QStringLiteral("Berechne mit Brüchen änderte die Dezimalwerte"));
            const auto bruch = [](TBruch b) {
                return AlsText(static_cast<long double>(b.Zaehler)) + QLatin1Char('/') +
                    AlsText(static_cast<long double>(b.Nenner));
            };
            if (!fehler &&
                (form->EditzRe->text() != bruch(s.zB.Re) ||
                    form->EditzIm->text() != bruch(s.zB.Im)))
                Verstoss(QStringLiteral("Berechne mit Brüchen: Felder %1, %2 zeigen zB nicht")
                             .arg(Zitat(form->EditzRe->text()), Zitat(form->EditzIm->text())));
            if (!fehler && !ueberlaufGemeldet)
                PruefeGegenExakt(s.zB);
        }
    }

    // The result of "Berechne " with fractions against exact 128-bit
    // arithmetic of the same steps, wherever every integer formed on the way
    // fits 64 bits (the fraction arithmetic wraps silently beyond).
    void PruefeGegenExakt(const TKomplexBruch& ergebnis)
    {
        const auto erwartet = exakt::Berechne(operationVorher, vorher.z1B, vorher.z2B);
        if (!erwartet)
            return;
        ++bilanz.exaktVerglichen;
        if (!Gleich(ergebnis, *erwartet))
            Verstoss(QStringLiteral("Berechne mit Brüchen ergab %1, %2 statt exakt %3, %4")
                         .arg(AlsText(ergebnis.Re),
                             AlsText(ergebnis.Im),
                             AlsText(erwartet->Re),
                             AlsText(erwartet->Im)));
    }

    void PruefeSchritt(bool fehler)
    {
        const TArbeitsstand& s = form->Stand();
        const std::int32_t weiter =
            static_cast<std::int32_t>(static_cast<std::uint32_t>(vorher.n) + 1u);
        if (s.ansicht.xmax != vorher.ansicht.xmax ||
            (fehler ? !(s.n == vorher.n || s.n == weiter) : s.n != weiter))
            Verstoss(QStringLiteral("Iteriere: n = %1, vorher %2").arg(s.n).arg(vorher.n));
        if (fehler)
            return;
        // z2 reaches the decimal orbit only at its first step.
        if (methodeVorher == 0 && vorher.n == 0 && !KopieStimmt(s.z2D, s.z2B))
            Verstoss(QStringLiteral("Iteriere bei n = 0: z2D ist nicht z2B"));
        if (methodeVorher == 0 && vorher.n != 0 && !Gleich(s.z2D, vorher.z2D))
            Verstoss(QStringLiteral("Iteriere: z2D änderte sich bei n = %1").arg(vorher.n));
        QString re, im;
        if (methodeVorher == 0) {
            re = AlsText(s.zD.Re);
            im = AlsText(s.zD.Im);
        } else {
            const auto bruch = [](TBruch b) {
                return AlsText(static_cast<long double>(b.Zaehler)) + QStringLiteral(" / ") +
                    AlsText(static_cast<long double>(b.Nenner));
            };
            re = bruch(s.zB.Re);
            im = bruch(s.zB.Im);
        }
        if (form->EditzRe->text() != re || form->EditzIm->text() != im)
            Verstoss(QStringLiteral("Iteriere: Felder %1, %2 statt %3, %4")
                         .arg(Zitat(form->EditzRe->text()),
                             Zitat(form->EditzIm->text()),
                             Zitat(re),
                             Zitat(im)));
    }

    // The exponent is taken first; a successful solve leaves its roots, the
    // list and a square view of positive size.
    void PruefeLoesung(bool fehler)
    {
        const TArbeitsstand& s = form->Stand();
        const int n = form->ComboBoxHochN->currentIndex() + 2;
        if (s.hochN != n || s.n != vorher.n)
            Verstoss(QStringLiteral("Löse: hochN = %1 bei Listenposition %2")
                         .arg(s.hochN)
                         .arg(form->ComboBoxHochN->currentIndex()));
        if (s.ansicht.xmax != vorher.ansicht.xmax && !(s.ansicht.xmax > 0.0L))
            Verstoss(QStringLiteral("Löse: xmax = %1").arg(AlsText(s.ansicht.xmax)));
        if (fehler)
            return;
        if (!KopieStimmt(s.z2D, s.z2B))
            Verstoss(QStringLiteral("Löse: z2D ist nicht z2B"));
        if (static_cast<int>(s.wurzeln.size()) != n || form->Memo1->blockCount() != n + 3 ||
            !(s.ansicht.xmax > 0.0L))
            Verstoss(QStringLiteral("Löse: %1 Wurzeln, %2 Zeilen, xmax = %3 bei n = %4")
                         .arg(s.wurzeln.size())
                         .arg(form->Memo1->blockCount())
                         .arg(AlsText(s.ansicht.xmax))
                         .arg(n));
    }

    // Each click doubles or halves xmax and squares the view around O; only
    // an overflow of the doubling keeps the old view.
    void PruefeZoom(bool heraus, bool fehler)
    {
        const TArbeitsstand& s = form->Stand();
        const long double erwartet =
            heraus ? vorher.ansicht.xmax * 2.0L : vorher.ansicht.xmax / 2.0L;
        const bool ueberlauf = !std::isfinite(erwartet);
        bool ok = ueberlauf ? (s.ansicht.xmax == vorher.ansicht.xmax && letzterFehler == Ueberlauf)
                            : s.ansicht.xmax == erwartet;
        if (ok && !ueberlauf)
            ok = fehler ? (s.n == 0 || s.n == vorher.n) : s.n == 0;
        if (!ok)
            Verstoss(QStringLiteral("Zoom von %1: xmax = %2, n = %3")
                         .arg(AlsText(vorher.ansicht.xmax), AlsText(s.ansicht.xmax))
                         .arg(s.n));
        if (!heraus && erwartet == 0.0L)
            nullAnsicht = true;
    }

    // ------------------------------------------------------------ the actions

    void Tippe(QLineEdit* feld, const QString& text)
    {
        if (Druckbar(text) && text.size() <= 12 && Muenze(30)) {
            feld->selectAll();
            if (text.isEmpty())
                QTest::keyClick(feld, Qt::Key_Backspace);
            else
                QTest::keyClicks(feld, text);
        } else {
            feld->setText(text);
        }
    }

    // Pastes over the field's text: a long text (up to 32 KB) or one with
    // control characters, as copied from elsewhere.
    void Einfuegen(QLineEdit* feld)
    {
        QString text;
        if (Muenze(50)) {
            const int laenge = static_cast<int>(Zahl(quint64{32} * 1024)) + 1;
            const QString muster = Muenze(50) ? QStringLiteral("7") : Zeichenvorrat;
            for (int i = 0; i < laenge; ++i)
                text += muster[static_cast<qsizetype>(Zahl(static_cast<quint64>(muster.size())))];
        } else {
            static const QList<QChar> steuerzeichen = {QChar(0x01),
                QChar(0x08),
                QChar(0x0B),
                QChar(0x1B),
                QChar(0x7F),
                QChar(0x85),
                QChar(0x200B),
                QChar(0xFEFF)};
            text = ZufallsBruch();
            for (int i = static_cast<int>(Zahl(4)); i >= 0; --i)
                text.insert(static_cast<qsizetype>(Zahl(static_cast<quint64>(text.size()) + 1)),
                    Eines(steuerzeichen));
        }
        QApplication::clipboard()->setText(text);
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
        verlauf.last() += QStringLiteral(" (eingefügt: %1 Zeichen)").arg(text.size());
    }

    // The pupil goes to a field and types; a field that keeps the focus
    // because its text does not convert gets the typing instead.
    void TippeAktion(bool abstand)
    {
        QList<QWidget*> felder;
        if (abstand) {
            for (QLineEdit* f : abstandsfelder)
                felder << f;
        } else {
            for (QLineEdit* f : bruchfelder)
                felder << f;
            felder << form->Editxscl << form->Edityscl << form->ComboBoxHochN;
        }
        QWidget* wahl = Eines(felder);
        const Qt::FocusReason grund = Muenze(50) ? Qt::MouseFocusReason : Qt::TabFocusReason;
        const QString artName =
            abstand ? QStringLiteral("Abstand tippen") : QStringLiteral("Tippen");
        // The text is drawn before the action so that the description names it.
        const bool inAbstand = abstand || Muenze(50);
        const QString text = inAbstand ? (Muenze(80) ? ZufallsAbstand() : ZufallsBruch())
                                       : (Muenze(85) ? ZufallsBruch() : ZufallsAbstand());
        Fuehre(
            artName, QStringLiteral("%1 → %2").arg(Name(wahl), Zitat(text)), Befehl::Keiner, [&] {
                Bewege([&] { wahl->setFocus(grund); });
                Ausklingen();
                QWidget* f = Fokus();
                if (f == form->ComboBoxHochN)
                    form->ComboBoxHochN->lineEdit()->setText(text);
                else if (auto* feld = qobject_cast<QLineEdit*>(f); feld && !feld->isReadOnly())
                    Muenze(10) ? Einfuegen(feld) : Tippe(feld, text);
                verlauf.last() += QStringLiteral(" (in %1)").arg(Name(f));
            });
    }

    // Return in a fraction field runs its exit handler and, when both halves
    // converted, "Berechne "; the focus stays in the field either way.
    void ReturnAktion()
    {
        QLineEdit* feld = Eines(bruchfelder);
        Fuehre(QStringLiteral("Return"),
            QStringLiteral("Return in %1").arg(Name(feld)),
            Befehl::Keiner,
            [&] {
                Bewege([&] { feld->setFocus(Qt::MouseFocusReason); });
                Ausklingen();
                if (Fokus() != feld || feld->isReadOnly()) {
                    verlauf.last() += QStringLiteral(" (Fokus bei %1)").arg(Name(Fokus()));
                    return;
                }
                const QString text = feld->text();
                const TArbeitsstand s = form->Stand();
                bool ok = false;
                const TArbeitsstand nachAusgang = NachBruchausgang(feld, text, s, ok);
                QTest::keyClick(feld, Qt::Key_Return);
                if (ok) {
                    // "Berechne " is measured against the state after the exit.
                    vorher = nachAusgang;
                    befehlDerAktion = Befehl::Berechne;
                    ++bilanz.returnBerechnet;
                } else {
                    PruefeBruchausgang(feld, text, s);
                }
                if (Fokus() != feld)
                    Verstoss(QStringLiteral("Return: Fokus bei %1 statt %2")
                                 .arg(Name(Fokus()), Name(feld)));
            });
    }

    void FokusAktion()
    {
        QWidget* ziel = Eines(steuerelemente);
        static const QList<Qt::FocusReason> gruende = {Qt::MouseFocusReason,
            Qt::TabFocusReason,
            Qt::BacktabFocusReason,
            Qt::ShortcutFocusReason,
            Qt::OtherFocusReason};
        const Qt::FocusReason grund = Eines(gruende);
        Fuehre(QStringLiteral("Fokus"),
            QStringLiteral("Fokus → %1").arg(Name(ziel)),
            Befehl::Keiner,
            [&] { Bewege([&] { ziel->setFocus(grund); }); });
    }

    void TabAktion()
    {
        const bool zurueck = Muenze(30);
        Fuehre(QStringLiteral("Tab"),
            zurueck ? QStringLiteral("Umschalt+Tab") : QStringLiteral("Tab"),
            Befehl::Keiner,
            [&] {
                QWidget* w = QApplication::focusWidget();
                Bewege([&] {
                    QTest::keyClick(w ? w : form.get(), zurueck ? Qt::Key_Backtab : Qt::Key_Tab);
                });
            });
    }

    // A hand presses the mouse button, holds it a moment and releases it.
    // The press takes the focus (and so runs the exit of the field left);
    // when that field gives the focus back, the press runs nothing and
    // changes no state. A click from a shortcut takes no focus.
    void Klicke(QAbstractButton* knopf, Befehl befehl, const QString& art)
    {
        const bool maus = Muenze(60);
        const int halten = Muenze(30) ? 0 : static_cast<int>(Zahl(12)) + 1;
        Fuehre(art,
            QStringLiteral("Klick %1%2")
                .arg(Name(knopf), maus ? QStringLiteral(" (Maus, %1 ms)").arg(halten) : QString()),
            befehl,
            [&] {
                if (!maus) {
                    knopf->click();
                    return;
                }
                const QPoint mitte = knopf->rect().center();
                const bool gecheckt = knopf->isChecked();
                Bewege([&] { QTest::mousePress(knopf, Qt::LeftButton, {}, mitte); });
                const bool gehalten = form->FeldHaeltFokus();
                QTest::mouseRelease(knopf, Qt::LeftButton, {}, mitte, halten);
                if (gehalten) {
                    ++bilanz.gehalteneKlicks;
                    befehlDerAktion = Befehl::Keiner;
                    if (knopf->isChecked() != gecheckt)
                        Verstoss(QStringLiteral("gehaltener Klick änderte %1").arg(Name(knopf)));
                }
            });
    }

    Befehl BefehlVon(const QAbstractButton* knopf) const
    {
        if (knopf == form->ButtonBerechneBruch)
            return Befehl::Berechne;
        if (knopf == form->ButtonStarteIter)
            return Befehl::Start;
        if (knopf == form->ButtonZgleichNull)
            return Befehl::Null;
        if (knopf == form->ButtonIteriere)
            return Befehl::Iteriere;
        if (knopf == form->ButtonGleichungLoesen || knopf == form->CheckBoxZ2Zeichnen ||
            knopf == form->CheckBoxVerbindeOP)
            return Befehl::Loese;
        return Befehl::Keiner;
    }

    void KnopfAktion()
    {
        // Iteriere more often than the rest: long orbits reach the overflows.
        QAbstractButton* knopf = Muenze(35) ? form->ButtonIteriere : Eines(knoepfe);
        if (ansichtHalten && BefehlVon(knopf) == Befehl::Loese)
            knopf = form->ButtonStarteIter;
        Klicke(knopf, BefehlVon(knopf), QStringLiteral("Knopf"));
    }

    void KaestchenAktion()
    {
        QAbstractButton* kaestchen =
            ansichtHalten ? form->CheckBoxRaster : Eines(kontrollkaestchen);
        Klicke(kaestchen, BefehlVon(kaestchen), QStringLiteral("Kästchen"));
    }

    void RadioAktion()
    {
        QAbstractButton* knopf = Eines(radioknoepfe);
        const int gehaltenVorher = bilanz.gehalteneKlicks;
        Klicke(knopf, Befehl::Keiner, QStringLiteral("Radio"));
        if (bilanz.gehalteneKlicks != gehaltenVorher)
            return;
        const QButtonGroup* gruppe = knopf->group();
        if (gruppe->checkedButton() != knopf ||
            (gruppe == form->MethodeGruppe ? form->MethodeIndex() : form->OperationIndex()) !=
                gruppe->id(knopf))
            Verstoss(QStringLiteral("Radioknopf %1 nicht gewählt").arg(knopf->text()));
    }

    void ListenAktion()
    {
        const int position = static_cast<int>(Zahl(16)) - 1;
        Fuehre(QStringLiteral("Liste"),
            QStringLiteral("Liste auf Position %1").arg(position),
            Befehl::Keiner,
            [&] { form->ComboBoxHochN->setCurrentIndex(position); });
    }

    // Mostly a few clicks, sometimes a long run of up to a hundred.
    void ZoomAktion()
    {
        const bool heraus = Muenze(50);
        const int laenge =
            Muenze(75) ? static_cast<int>(Zahl(5)) + 1 : static_cast<int>(Zahl(100)) + 1;
        QToolButton* knopf = heraus ? form->SpeedButtonZoomOut : form->SpeedButtonZoomIn;
        for (int i = 1; i <= laenge && aktionen < ziel && verstoss.isEmpty(); ++i)
            Fuehre(QStringLiteral("Zoom"),
                QStringLiteral("%1 %2/%3").arg(Name(knopf)).arg(i).arg(laenge),
                heraus ? Befehl::ZoomOut : Befehl::ZoomIn,
                [&] { knopf->click(); });
    }

    void GlyphAktion(QToolButton* knopf, Befehl befehl, const QString& art)
    {
        Fuehre(art, QStringLiteral("Klick %1").arg(Name(knopf)), befehl, [&] { knopf->click(); });
    }

    void EineAktion()
    {
        const quint64 los = Zahl(1000);
        if (los < 205)
            TippeAktion(false);
        else if (los < 230)
            ReturnAktion();
        else if (los < 290)
            TippeAktion(true);
        else if (los < 410)
            FokusAktion();
        else if (los < 470)
            TabAktion();
        else if (los < 770)
            KnopfAktion();
        else if (los < 830)
            KaestchenAktion();
        else if (los < 860)
            ListenAktion();
        else if (los < 940)
            RadioAktion();
        else if (los < 948)
            ZoomAktion();
        else if (los < 988)
            GlyphAktion(
                form->SpeedButtonGrafikReset, Befehl::Reset, QStringLiteral("Neu zeichnen"));
        else
            GlyphAktion(form->SpeedButton1, Befehl::Clipboard, QStringLiteral("Clipboard"));
    }

    void Zusammenfassung(qint64 ms) const
    {
        qInfo("Saat %llu: %llu Aktionen in %.1f s, längste %lld ms (%s)",
            saat,
            aktionen,
            static_cast<double>(ms) / 1000.0,
            bilanz.laengsteMs,
            qPrintable(bilanz.laengsteAktion));
        for (auto it = bilanz.aktionenJeArt.cbegin(); it != bilanz.aktionenJeArt.cend(); ++it)
            qInfo("  Aktion %-16s %6d", qPrintable(it.key()), it.value());
        qInfo("  Ausgänge geprüft: %d Bruchfelder, %d Abstandsfelder, %d mit Fokus zurück",
            bilanz.bruchAusgaenge,
            bilanz.abstandAusgaenge,
            bilanz.fokusZurueck);
        qInfo("  Klicks mit gehaltenem Fokus: %d, Brüche exakt verglichen: %d, Return mit "
              "Berechnung: %d",
            bilanz.gehalteneKlicks,
            bilanz.exaktVerglichen,
            bilanz.returnBerechnet);
        int fehler = 0, meldungen = 0;
        for (int anzahl : bilanz.fehlerJeText)
            fehler += anzahl;
        for (int anzahl : bilanz.meldungenJeText)
            meldungen += anzahl;
        qInfo("  Fehlerkästen: %d", fehler);
        for (auto it = bilanz.fehlerJeText.cbegin(); it != bilanz.fehlerJeText.cend(); ++it)
            qInfo("    %6d  %s", it.value(), qPrintable(it.key()));
        qInfo("  Meldungen: %d", meldungen);
        for (auto it = bilanz.meldungenJeText.cbegin(); it != bilanz.meldungenJeText.cend(); ++it)
            qInfo("    %6d  %s", it.value(), qPrintable(it.key()));
        qInfo("  xmax zwischen %s und %s",
            ZahlZuText(bilanz.kleinstesXmax).c_str(),
            ZahlZuText(bilanz.groesstesXmax).c_str());
    }

private slots:
    void init()
    {
        QVERIFY(Beginne(Zeigen::Aktiv));

        bruchfelder = {form->Editz1Re,
            form->Editz1Im,
            form->Editz2Re,
            form->Editz2Im,
            form->EditzRe,
            form->EditzIm};
        abstandsfelder = {form->Editxscl, form->Edityscl};
        knoepfe = {form->ButtonBerechneBruch,
            form->ButtonStarteIter,
            form->ButtonZgleichNull,
            form->ButtonIteriere,
            form->ButtonGleichungLoesen};
        kontrollkaestchen = {
            form->CheckBoxRaster, form->CheckBoxZ2Zeichnen, form->CheckBoxVerbindeOP};
        radioknoepfe = form->MethodeGruppe->buttons() + form->OpGruppe->buttons();
        steuerelemente.clear();
        for (QLineEdit* feld : bruchfelder + abstandsfelder)
            steuerelemente << feld;
        steuerelemente << form->EditZBetrag << form->ComboBoxHochN << form->Memo1;
        for (QAbstractButton* knopf : knoepfe + kontrollkaestchen + radioknoepfe)
            steuerelemente << knopf;
    }

    // Everything of a run starts afresh with each test function.
    void NeuerLauf(quint64 standardSaat)
    {
        saat = AusUmgebung("VELORIN_ZUFALL_SEED", standardSaat);
        ziel = AusUmgebung("VELORIN_ZUFALL_AKTIONEN", StandardAktionen);
        zufall.seed(saat);
        aktionen = 0;
        verlauf.clear();
        verstoss.clear();
        erwarteterFokus = nullptr;
        nullAnsicht = false;
        ansichtHalten = false;
        bilanz = Bilanz();
        wachhund = std::make_unique<Wachhund>(std::chrono::milliseconds(5 * HoechstdauerMs));
        qInfo(
            "Saat %llu (VELORIN_ZUFALL_SEED), %llu Aktionen (VELORIN_ZUFALL_AKTIONEN)", saat, ziel);
    }

    QString Bericht() const
    {
        return QStringLiteral("Saat %1, Aktion #%2: %3\nLetzte Aktionen:\n  %4")
            .arg(saat)
            .arg(aktionen)
            .arg(verstoss, verlauf.join(QStringLiteral("\n  ")));
    }

    // Random actions until the run has made `bis` of them or one failed.
    void Zufallsaktionen(quint64 bis)
    {
        while (aktionen < bis && verstoss.isEmpty())
            EineAktion();
    }

    // One zoom button clicked until the view reaches its end: the doubling
    // overflows, or the halving reaches zero.
    void ZoomeBisZumEnde(bool heraus)
    {
        QToolButton* knopf = heraus ? form->SpeedButtonZoomOut : form->SpeedButtonZoomIn;
        const QString beschreibung = Name(knopf) + QStringLiteral(" bis zum Ende");
        for (int i = 0; i < 40000 && verstoss.isEmpty(); ++i) {
            Fuehre(QStringLiteral("Zoom bis zum Ende"),
                beschreibung,
                heraus ? Befehl::ZoomOut : Befehl::ZoomIn,
                [&] { knopf->click(); });
            // A redraw of a huge view can overflow before the doubling does.
            const bool amEnde = heraus
                ? letzterFehler == Ueberlauf && form->Stand().ansicht.xmax == vorher.ansicht.xmax
                : form->Stand().ansicht.xmax == 0.0L;
            if (amEnde)
                return;
        }
        Verstoss(QStringLiteral("Ende der Ansicht nicht erreicht: xmax = %1")
                     .arg(AlsText(form->Stand().ansicht.xmax)));
    }

    void cleanup()
    {
        wachhund.reset();
        form.reset();
        protokoll.reset();
    }

    void Zufallslauf()
    {
        NeuerLauf(StandardSaat);
        QElapsedTimer uhr;
        uhr.start();
        Zufallsaktionen(ziel);
        if (!verstoss.isEmpty())
            QFAIL(qPrintable(Bericht()));
        Zusammenfassung(uhr.elapsed());
        // The checks were reached: fields were left, failures gave the focus
        // back, and commands ran.
        if (ziel >= 1000) {
            QVERIFY(bilanz.bruchAusgaenge > 0);
            QVERIFY(bilanz.abstandAusgaenge > 0);
            QVERIFY(bilanz.fokusZurueck > 0);
            QVERIFY(bilanz.aktionenJeArt.value(QStringLiteral("Zoom")) > 0);
            QVERIFY(bilanz.gehalteneKlicks > 0);
            QVERIFY(bilanz.exaktVerglichen > 0);
            QVERIFY(bilanz.returnBerechnet > 0);
        }
    }

    // The view has no limit. Out at the overflow of the doubling and in at
    // a view of size zero, random input (without a solve, which would fit
    // the view anew) must keep every promise as well.
    void ZufallAnDenEndenDerAnsicht()
    {
        NeuerLauf(StandardSaat + 1);
        QElapsedTimer uhr;
        uhr.start();
        const quint64 jeEnde = std::max<quint64>(ziel / 40, 1);
        ansichtHalten = true;
        for (bool heraus : {true, false}) {
            ZoomeBisZumEnde(heraus);
            Zufallsaktionen(aktionen + jeEnde);
            if (!verstoss.isEmpty())
                QFAIL(qPrintable(Bericht()));
        }
        Zusammenfassung(uhr.elapsed());
    }
};

QTEST_MAIN(TestZufall)
#include "test_zufall.moc"
