/*
 * Builds the HTML lines of one examination's protocol page from the subject and its choice record.
 * Each block helper appends to one shared QStringList, and ProtocolPageLines calls them in the
 * page's order: head, outline script, title, subject rows, choices, recording sheet, positions
 * table, warning, evaluation sections and notes. Text that the user typed is escaped. The fixed
 * texts are already HTML with entities. ProtocolSubjectRows and ProtocolFixedTextsHtml hand the
 * same row labels and fixed texts to callers outside this file.
 */
#include "report/protocolpage.h"

#include "choices/catalogue.h"
#include "choices/choicerecord.h"
#include "examination/examinationsubject.h"
#include "platform/filewriter.h"
#include "report/htmlescape.h"
#include "report/recordingsheet.h"
#include "scoring/repeated.h"
#include "scoring/verified.h"

#include <array>

namespace vuziri {
namespace {

// Our own credits; the literature credit ends in "; " so that the makers'
// line continues it in the browser.
const QString literatureCredit = QStringLiteral("Szakirodalom: a Vuziri értelmezési gyűjtemény; ");
const QString makersCredit = QStringLiteral("program: a Vuziri fejlesztőcsapata");

// Each part is escaped before joining, so a code "K&1" appears as "K&amp;1" in the title.
QString titleText(const ExaminationSubject& subject)
{
    return escapeHtml(subject.code()) + QStringLiteral(", ") + escapeHtml(subject.data().name) +
           QStringLiteral(", ") + escapeHtml(subject.data().birthDate);
}

// HEAD is left open here, and outlineScript closes it and opens BODY, so the two must run in this
// order.
void head(QStringList& out, const ExaminationSubject& subject)
{
    out << QStringLiteral("<HTML>") << QStringLiteral("<HEAD>")
        << QStringLiteral("<META http-equiv=\"Content-Type\" content=\"text/html; "
                          "charset=windows-1250\">")
        << QStringLiteral("<TITLE>") << titleText(subject) << QStringLiteral("</TITLE>");
}

void outlineScript(QStringList& out)
{
    // A click on an element of class Outline toggles the display of the element whose id is its
    // own id plus "details". The val/valdetails and figy/figydetails pairs below depend on this
    // naming.
    out << QStringLiteral("<script language=JavaScript>")
        << QStringLiteral("function clickHandler() {")
        << QStringLiteral("var targetId, srcElement, targetElement;")
        << QStringLiteral("srcElement = window.event.srcElement;")
        << QStringLiteral("if (srcElement.className == \"Outline\") {")
        << QStringLiteral("targetId = srcElement.id + \"details\";")
        << QStringLiteral("targetElement = document.all(targetId);")
        << QStringLiteral("if (targetElement.style.display == \"none\") {")
        << QStringLiteral("targetElement.style.display = \"\";") << QStringLiteral("} else {")
        << QStringLiteral("targetElement.style.display = \"none\";") << QStringLiteral("}}}")
        << QStringLiteral("document.onclick = clickHandler;") << QStringLiteral("</script>")
        << QStringLiteral("</HEAD>") << QStringLiteral("<BODY>");
}

const QString titleHtml =
    QStringLiteral("Vuziri pr&oacute;ba k&eacute;t-profilos technik&aacute;val");

void titleBlock(QStringList& out)
{
    // The logo is linked by bare name, so it resolves beside the page in the html folder.
    out << QStringLiteral("<IMG SRC=\"logo.png\"><BR>")
        << QStringLiteral("<B><H3>") + titleHtml + QStringLiteral("</H3></B>") << literatureCredit
        << makersCredit << QStringLiteral("<HR>");
}

void subjectBlock(QStringList& out, const ExaminationSubject& subject)
{
    const QList<SubjectRow> rows = ProtocolSubjectRows(subject);
    // Every row ends in <BR> except the last, which ends in <P>. Only the value is escaped; the
    // labels are fixed text.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        out << rows.at(i).label + escapeHtml(rows.at(i).value) +
                   (i + 1 < rows.size() ? QStringLiteral("<BR>") : QStringLiteral("<P>"));
    }
    out << QStringLiteral("<HR>");
}

// Browsers follow no "c:\" link, so the pictures are linked relative to the
// html folder.
QString pictureLink(const QString& code)
{
    const QString stem = PictureStemOfCode(code);
    // An empty stem leaves the bare "../pictures/" as target, so the link still stands. A stem
    // "ab12" gives "../pictures/ab12.jpg".
    const QString target = QStringLiteral("../pictures/") +
                           (stem.isEmpty() ? QString() : stem + QStringLiteral(".jpg"));
    // The link opens in the frame named harmadik, and its visible text is the escaped code.
    return QStringLiteral("<A HREF=\"") + target + QStringLiteral("\" TARGET=\"harmadik\">") +
           escapeHtml(code) + QStringLiteral("</A>");
}

QString slotSignLine(int slot)
{
    // Slots 1 and 2 get a green (+) and slot 3 a red (-) with a line break. Any later slot gets a
    // red (-) that closes the series cell opened in profileChoices, so each series cell is closed
    // only by a slot above 3.
    if (slot <= 2)
        return QStringLiteral("<FONT COLOR=\"#14a322\"> (+)</FONT><BR>");
    if (slot == 3)
        return QStringLiteral("<FONT COLOR=\"#ff0000\"> (-)</FONT><BR>");
    return QStringLiteral("<FONT COLOR=\"#ff0000\"> (-)</FONT></TD>");
}

void profileChoices(QStringList& out, const ChoiceRecord& record, int profile)
{
    out << QStringLiteral("<B>%1. profil</B><BR>").arg(profile)
        << QStringLiteral("<TABLE BORDER CELLPADDING=\"6\"><TR>");
    // One table row per profile and one cell per series; each cell lists the picture link and sign
    // of every slot in order.
    for (int series = 1; series <= SeriesCount; ++series) {
        out << QStringLiteral("<TD><B>%1. sorozat</B><BR>").arg(series);
        for (int slot = 1; slot <= SlotCount; ++slot)
            out << pictureLink(record.code(profile, series, slot)) << slotSignLine(slot);
    }
    out << QStringLiteral("</TR>") << QStringLiteral("</TABLE>");
}

void choicesBlock(QStringList& out, const ChoiceRecord& record)
{
    // The underlined heading toggles the choices DIV through the outline script.
    out << QStringLiteral("<U id=val class=Outline style=\"cursor: hand; \">"
                          "A VSZ. v&aacute;laszt&aacute;sai:</U>")
        << QStringLiteral("<DIV id=valdetails style=\"display:\"\";\">");
    for (int profile = 1; profile <= ProfileCount; ++profile)
        profileChoices(out, record, profile);
    out << QStringLiteral("</DIV>") << QStringLiteral("<P>");
}

void positionRow(QStringList& out, const Evaluation& evaluation, int profile)
{
    out << QStringLiteral("<TR>") << QStringLiteral("<TD>%1. profil</TD>").arg(profile);
    // Reactions are written unescaped, one cell each after the profile label. The columns line up
    // with the header only when a profile has one reaction per factor.
    for (const QString& reaction : evaluation.profile(profile).reactions)
        out << QStringLiteral("<TD>") + reaction + QStringLiteral("</TD>");
    out << QStringLiteral("</TR>");
}

void positionsTable(QStringList& out, const Evaluation& evaluation)
{
    out << QStringLiteral("<B>A táblázat kiszámolt pozíciói</B><BR>")
        << QStringLiteral("<TABLE BORDER CELLPADDING=\"2\">") << QStringLiteral("<TR>")
        << QStringLiteral("<TD>poz&iacute;ci&oacute;</TD>");
    // The header cells are the position label and then factorText for each of the FactorCount
    // factors; positionRow supplies one row per profile below them.
    for (int f = 0; f < FactorCount; ++f)
        out << QStringLiteral("<TD>") + factorText(f) + QStringLiteral("</TD>");
    out << QStringLiteral("</TR>");
    for (int profile = 1; profile <= ProfileCount; ++profile)
        positionRow(out, evaluation, profile);
    out << QStringLiteral("</TABLE>");
}

const QString warningHeadingHtml = QStringLiteral("Hangs&uacute;lyozni kell...");

// One string per line. ProtocolFixedTextsHtml joins these same lines with newlines.
QStringList warningTextHtml()
{
    return QStringList{}
           << QStringLiteral(
                  "...hogy k&eacute;t profil nem d&ouml;nthet sem eg&eacute;szs&eacute;g &eacute;s")
           << QStringLiteral("betegs&eacute;g, sem neur&oacute;zis &eacute;s pszich&oacute;zis")
           << QStringLiteral("k&eacute;rd&eacute;s&eacute;ben. A leolvasott t&aacute;mpontok a")
           << QStringLiteral("t&uuml;netk&eacute;pz&eacute;s mechanizmus&aacute;ra utalnak. A "
                             "jelzett folyamat")
           << QStringLiteral(
                  "eredm&eacute;nye lehet karaktervon&aacute;s, lehet k&oacute;ros t&uuml;net,")
           << QStringLiteral("vagy ak&aacute;r fant&aacute;zia sz&ouml;v&otilde;dm&eacute;ny. "
                             "Szerencs&eacute;s")
           << QStringLiteral(
                  "esetben tal&aacute;lunk utal&aacute;st arra, hogy a v&aacute;ltozatok")
           << QStringLiteral(
                  "k&ouml;z&uuml;l melyikre gondoljunk. Az esetek nagy r&eacute;sz&eacute;ben")
           << QStringLiteral(
                  "azonban csup&aacute;n a mechanizmus bontakozik ki, &eacute;s m&aacute;s")
           << QStringLiteral("vizsg&aacute;latok alapj&aacute;n kell elhat&aacute;rozni azt, hogy "
                             "k&oacute;ros,")
           << QStringLiteral("vagy nem k&aacute;ros v&aacute;ltozattal &aacute;llunk-e szemben.");
}

void warningBlock(QStringList& out)
{
    // Same toggle pattern as choicesBlock with the figy/figydetails pair. The warning list is
    // appended line by line after its red heading.
    out << QStringLiteral("<U id=figy class=Outline style=\"cursor: hand; \">!!!</U>")
        << QStringLiteral("<DIV id=figydetails style=\"display:\"\";\">")
        << QStringLiteral("<FONT COLOR=\"#ff0000\"><B>") + warningHeadingHtml +
               QStringLiteral("</B></FONT><BR>")
        << warningTextHtml() << QStringLiteral("</DIV>") << QStringLiteral("<P>");
}

void appendWithoutComments(QStringList& out, const QStringList& lines)
{
    // Drops only lines whose first character is '#': "#x" is skipped while " #x" is kept.
    for (const QString& line : lines) {
        if (!line.startsWith(QLatin1Char('#')))
            out << line;
    }
}

void evaluationSections(QStringList& out, const ExaminationSubject& subject,
                        const ChoiceRecord& record, const ReadOnceCache& installed)
{
    const Evaluation& evaluation = record.evaluation();
    // Positions and constellations are filtered of '#' lines. The verified constellation lines,
    // chosen with the subject's sex, follow their heading unfiltered.
    const QStringList positions = RepeatedPositions(evaluation, installed);
    const QStringList constellations = RepeatedConstellations(evaluation, installed);
    appendWithoutComments(out, positions);
    appendWithoutComments(out, constellations);
    out << QStringLiteral("<P><B>Klinikailag igazolt konstellációk:</B><P>");
    out << VerifiedConstellationLines(evaluation, subject.data().sex, installed);
}

void notesBlock(QStringList& out, const QStringList& notes)
{
    // No notes add nothing, not even the paragraph break; otherwise each note is escaped and ends
    // in <BR>.
    if (notes.isEmpty())
        return;
    out << QStringLiteral("<P>");
    for (const QString& line : notes)
        out << escapeHtml(line) + QStringLiteral("<BR>");
}

} // namespace

QList<SubjectRow> ProtocolSubjectRows(const ExaminationSubject& subject)
{
    const SubjectData& d = subject.data();
    // Labels are padded with spaces to one width and already end in ": ", so a caller appends the
    // value directly. subjectBlock escapes the value and uses the label as it is.
    return {
        {QStringLiteral("A vizsgálat kódja       : "), subject.code()},
        {QStringLiteral("A vizsgált személy neve : "), d.name},
        {QStringLiteral("születési ideje         : "), d.birthDate},
        {QStringLiteral("A vizsgálat helye       : "), d.place},
        {QStringLiteral("A vizsgálatot végezte   : "), d.examiner},
        {QStringLiteral("A vizsgálat időpontja   : "), d.examinationDate},
        {QStringLiteral("A vizsgálat célja       : "), d.aim},
        {QStringLiteral("Feltételezett diagnózis : "), d.diagnosis},
    };
}

ProtocolFixedTexts ProtocolFixedTextsHtml()
{
    // Field order follows the ProtocolFixedTexts initialiser: title, both credits, warning
    // heading, then the warning text as one newline-joined string.
    return {titleHtml, literatureCredit, makersCredit, warningHeadingHtml,
            warningTextHtml().join(QLatin1Char('\n'))};
}

QStringList ProtocolPageLines(const ExaminationSubject& subject, const ChoiceRecord& record,
                              const ReadOnceCache& installed)
{
    QStringList out;
    // 400 is only a starting reserve; the list grows past it when needed.
    out.reserve(400);
    // The call order is the page's order. Every block after outlineScript writes inside BODY until
    // the closing tags below.
    head(out, subject);
    outlineScript(out);
    titleBlock(out);
    subjectBlock(out, subject);
    choicesBlock(out, record);
    // The recording sheet lines sit between the choices and the positions table and are taken as
    // they stand.
    out << RecordingSheetLines(record);
    positionsTable(out, record.evaluation());
    warningBlock(out);
    evaluationSections(out, subject, record, installed);
    notesBlock(out, subject.notes());
    out << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
    return out;
}

} // namespace vuziri
