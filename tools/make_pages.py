#!/usr/bin/env python3
"""Writes the text files of the default installation under data/install/.

    python3 tools/make_pages.py [data-dir]

Every file is written in Windows-1250 with CR LF line ends (the last line
included), because that is what the program reads and writes on disk.

The literature pages are placeholders: each one says so in its first text
line and is meant to be replaced by the licensed literature. The program
reads these pages line by line and takes only the lines that contain no "<"
as interpretation text, so every tag stands on a line of its own (or shares
it only with other markup) and the text lines never contain "<".
"""

import os
import sys

ENCODING = "cp1250"
EOL = "\r\n"
META = '<META http-equiv="Content-Type" content="text/html; charset=windows-1250">'

FACTORS = ["h", "s", "e", "hy", "k", "p", "d", "m"]

# (file key, caption in the texts, general page, first factor, second factor)
VECTORS = [
    ("S", "S", "teng_s.htm", "h", "s"),
    ("P", "P", "teng_p.htm", "e", "hy"),
    ("SC", "Sch", "teng_sch.htm", "k", "p"),
    ("C", "C", "teng_c.htm", "d", "m"),
]

# (code in file names, sign, name of the reaction)
REACTIONS = [
    ("m", "-", "negatív"),
    ("p", "+", "pozitív"),
    ("pm", "+/-", "kettős"),
    ("n", "0", "nulla"),
]
SIGN = {code: sign for code, sign, _ in REACTIONS}
NAME = {code: name for code, _, name in REACTIONS}

SAMPLE_NOTE = "Mintaszöveg: ezt az oldalt a licencelt szakirodalom szövege váltja fel."

FILLERS = [
    "Ez a bekezdés helyőrző, tartalmi megállapítást nem tartalmaz.",
    "A végleges szöveg a program licencelt irodalmi könyvtárából kerül ide.",
    "A szöveg hossza és tagolása a végleges változatban eltérhet.",
    "Ez a sor csak azt mutatja, hol jelenik meg a szöveg a protokollban.",
    "A mintaoldal szerkezete megegyezik a végleges oldalakéval.",
]

CLOSING = [
    "Az értelmezéshez mindig a teljes profil és további vizsgálatok mérlegelése szükséges.",
    "Egyetlen jelből vagy konstellációból önmagában nem vonható le következtetés.",
    "A két profil együttes áttekintése a szakember feladata.",
]

# The sample entries of font_kon.txt:
# (sex selector, vector caption, constellation, link text, page)
FONT_KON = [
    ("s", "C", ("n", "n"), "Mintaleírás: üres C vektor (0;0)"),
    ("s", "P", ("n", "n"), "Mintaleírás: üres P vektor (0;0)"),
    ("s", "S", ("p", "m"), "Mintaleírás: S vektor (+;-)"),
    ("s", "SCH", ("m", "p"), "Mintaleírás: Sch vektor (-;+)"),
    ("f", "P", ("n", "m"), "Mintaleírás fiúknak: P vektor (0;-)"),
    ("f", "S", ("p", "n"), "Mintaleírás fiúknak: S vektor (+;0)"),
    ("n", "SCH", ("pm", "p"), "Mintaleírás lányoknak: Sch vektor (+/-;+)"),
    ("n", "C", ("p", "pm"), "Mintaleírás lányoknak: C vektor (+;+/-)"),
]

SELECTOR_TEXT = {
    "s": "minden vizsgált személyre",
    "f": "csak fiúkra",
    "n": "csak lányokra",
}

CAPTION_TO_VECTOR = {"S": "S", "P": "P", "SCH": "Sch", "C": "C"}


def article(word):
    """Hungarian definite article before a factor or vector name as read aloud."""
    # s -> "es", e, m -> "em", S -> "es", Sch -> "es-cé-há": these start with a vowel sound
    return "Az" if word[0] in "seSmE" else "A"


def constellation(c1, c2):
    return "(%s;%s)" % (SIGN[c1], SIGN[c2])


def write_text(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = "".join(line + EOL for line in lines).encode(ENCODING)
    with open(path, "wb") as f:
        f.write(data)


def write_empty(path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb"):
        pass


def check_text_lines(name, lines):
    for line in lines:
        if "<" in line:
            raise ValueError("%s: text line contains '<': %r" % (name, line))
        if len(line) > 90:
            raise ValueError("%s: text line too long (%d): %r" % (name, len(line), line))


def literature_page(title, heading, blocks, links=()):
    """blocks: lists of tag-free text lines; a <P> line separates them."""
    lines = [
        "<HTML>",
        "<HEAD>",
        META,
        "<TITLE>%s</TITLE>" % title,
        "</HEAD>",
        '<BODY BACKGROUND="../../pictures/paper1.jpg">',
        "<H3>%s</H3>" % heading,
    ]
    for block in blocks:
        check_text_lines(title, block)
        lines.append("<P>")
        lines.extend(block)
    if links:
        lines.append("<P>")
        for href, text in links:
            lines.append('<A HREF="%s">%s</A><BR>' % (href, text))
    lines += ["</BODY>", "</HTML>"]
    return lines


def vector_of(factor):
    for key, caption, page, f1, f2 in VECTORS:
        if factor in (f1, f2):
            return key, caption, page, 1 if factor == f1 else 2
    raise KeyError(factor)


def factor_pages(lit):
    n = 0
    for fi, fac in enumerate(FACTORS):
        _, vcap, vpage, order = vector_of(fac)
        for ri, (code, sign, name) in enumerate(REACTIONS):
            k = fi * 4 + ri
            blocks = [
                [SAMPLE_NOTE],
                [
                    "%s %s tényező %s (%s) reakciója." % (article(fac), fac, name, sign),
                    FILLERS[k % len(FILLERS)],
                    FILLERS[(k + 2) % len(FILLERS)],
                ],
                [CLOSING[k % len(CLOSING)]],
            ]
            links = [
                ("fakt_%s.htm" % fac, "%s %s tényező általános oldala" % (article(fac), fac)),
                (vpage, "%s %s vektor általános oldala" % (article(vcap), vcap)),
            ]
            write_text(
                os.path.join(lit, "%s_%s.htm" % (fac, code)),
                literature_page(
                    "%s tényező, %s reakció (mintaoldal)" % (fac, sign),
                    "%s %s tényező %s reakciója" % (article(fac), fac, sign),
                    blocks,
                    links,
                ),
            )
            n += 1
    return n


def vector_pages(lit):
    n = 0
    for vi, (key, cap, page, f1, f2) in enumerate(VECTORS):
        for i1, (c1, s1, n1) in enumerate(REACTIONS):
            for i2, (c2, s2, n2) in enumerate(REACTIONS):
                k = vi * 16 + i1 * 4 + i2
                cons = constellation(c1, c2)
                blocks = [
                    [SAMPLE_NOTE],
                    [
                        "%s %s vektor %s konstellációja." % (article(cap), cap, cons),
                        "Tényezők: %s %s (%s), %s %s (%s)." % (f1, n1, s1, f2, n2, s2),
                        FILLERS[k % len(FILLERS)],
                    ],
                    [
                        FILLERS[(k + 3) % len(FILLERS)],
                        CLOSING[k % len(CLOSING)],
                    ],
                ]
                links = [
                    (page, "%s %s vektor általános oldala" % (article(cap), cap)),
                    ("%s_%s.htm" % (f1, c1), "%s %s tényező %s reakciója" % (article(f1), f1, s1)),
                    ("%s_%s.htm" % (f2, c2), "%s %s tényező %s reakciója" % (article(f2), f2, s2)),
                ]
                write_text(
                    os.path.join(lit, "%s_%s_%s.htm" % (key, c1, c2)),
                    literature_page(
                        "%s vektor %s (mintaoldal)" % (cap, cons),
                        "%s %s vektor %s konstellációja" % (article(cap), cap, cons),
                        blocks,
                        links,
                    ),
                )
                n += 1
    return n


def general_pages(lit):
    n = 0
    for vi, (key, cap, page, f1, f2) in enumerate(VECTORS):
        blocks = [
            [SAMPLE_NOTE],
            [
                "%s %s vektor általános oldala." % (article(cap), cap),
                "%s %s vektor %s %s és %s %s tényezőből áll."
                % (article(cap), cap, article(f1).lower(), f1, article(f2).lower(), f2),
                "A konstelláció a két tényező jelének párja, például (+;-) vagy (0;+/-).",
            ],
            [FILLERS[vi % len(FILLERS)], CLOSING[vi % len(CLOSING)]],
        ]
        links = [("fakt_%s.htm" % f, "%s %s tényező" % (article(f), f)) for f in (f1, f2)]
        for c1, _, _ in REACTIONS:
            for c2, _, _ in REACTIONS:
                links.append(("%s_%s_%s.htm" % (key, c1, c2), "%s %s" % (cap, constellation(c1, c2))))
        write_text(
            os.path.join(lit, page),
            literature_page(
                "%s vektor (mintaoldal)" % cap,
                "%s %s vektor" % (article(cap), cap),
                blocks,
                links,
            ),
        )
        n += 1

    for fi, fac in enumerate(FACTORS):
        _, vcap, vpage, order = vector_of(fac)
        blocks = [
            [SAMPLE_NOTE],
            [
                "%s %s tényező általános oldala." % (article(fac), fac),
                "%s %s tényező %s %s vektor %s tényezője."
                % (article(fac), fac, article(vcap).lower(), vcap, "első" if order == 1 else "második"),
                "Reakciói: pozitív (+), negatív (-), kettős (+/-) és nulla (0).",
            ],
            [FILLERS[(fi + 1) % len(FILLERS)], CLOSING[fi % len(CLOSING)]],
        ]
        links = [("%s_%s.htm" % (fac, code), "%s reakció" % sign) for code, sign, _ in REACTIONS]
        links.append((vpage, "%s %s vektor" % (article(vcap), vcap)))
        write_text(
            os.path.join(lit, "fakt_%s.htm" % fac),
            literature_page(
                "%s tényező (mintaoldal)" % fac,
                "%s %s tényező" % (article(fac), fac),
                blocks,
                links,
            ),
        )
        n += 1
    return n


def font_kon_page_name(sel, caption, c1, c2):
    return "minta_%s_%s_%s_%s.htm" % (sel, caption.lower(), c1, c2)


def font_kon(install, lit):
    lines = []
    for sel, caption, (c1, c2), text in FONT_KON:
        page = font_kon_page_name(sel, caption, c1, c2)
        cons = constellation(c1, c2)
        fields = [sel, caption, cons, text, page]
        for field in fields:
            if "#" in field:
                raise ValueError("'#' inside a font_kon field: %r" % field)
        lines.append("#".join(fields) + "#")

        vcap = CAPTION_TO_VECTOR[caption]
        blocks = [
            [SAMPLE_NOTE],
            [
                "%s %s vektor %s konstellációjának mintaleírása." % (article(vcap), vcap, cons),
                "A bejegyzés %s vonatkozik." % SELECTOR_TEXT[sel],
                "A sor a kiemelt konstellációk mintafájljából származik.",
            ],
            [FILLERS[len(lines) % len(FILLERS)], CLOSING[len(lines) % len(CLOSING)]],
        ]
        key = {"S": "S", "P": "P", "SCH": "SC", "C": "C"}[caption]
        links = [("%s_%s_%s.htm" % (key, c1, c2), "%s %s" % (vcap, cons))]
        write_text(
            os.path.join(lit, page),
            literature_page(
                "%s vektor %s, mintaleírás" % (vcap, cons),
                text,
                blocks,
                links,
            ),
        )
    write_text(os.path.join(install, "font_kon.txt"), lines)
    return len(lines)


def standard_dat(install):
    lines = ["0"] * 24
    lines[0] = "VUZIRI beállítási fájl"
    # line 20: 20 filler characters, the length of the password, the password, filler
    password = "123456"
    line20 = "VUZIRI-BEALLITAS-20:" + str(len(password)) + password + "0000000000"
    assert len("VUZIRI-BEALLITAS-20:") == 20
    lines[19] = line20
    write_text(os.path.join(install, "standard.dat"), lines)


def list_page(html):
    lines = [
        "<HTML>",
        "<HEAD>",
        META,
        "<TITLE>",
        "VUZIRI eredm&eacute;nyek",
        "</TITLE>",
        "</HEAD>",
        '<BODY BACKGROUND="../PICTURES/paper1.jpg">',
        "<B>VUZIRI vizsg&aacute;lati eredm&eacute;nyek</B><P>",
        '<A HREF="tanulj.htm" TARGET="nagy">Tanulj Velem!</A><BR>',
        "</BODY>",
        "</HTML>",
    ]
    write_text(os.path.join(html, "000.htm"), lines)


def index_page(html):
    lines = [
        "<HTML>",
        "<HEAD>",
        META,
        "<TITLE>VUZIRI eredmények</TITLE>",
        "</HEAD>",
        '<FRAMESET cols="22%,*">',
        '<FRAME SRC="000.htm" NAME="lista">',
        '<FRAMESET rows="62%,*">',
        '<FRAME SRC="tanulj.htm" NAME="nagy">',
        '<FRAME SRC="INFO.HTM" NAME="harmadik">',
        "</FRAMESET>",
        "<NOFRAMES>",
        "<BODY>",
        "<P>A megjelenítéshez keretes oldalakat kezelő böngésző szükséges.</P>",
        '<P><A HREF="000.htm">VUZIRI vizsgálati eredmények</A></P>',
        "</BODY>",
        "</NOFRAMES>",
        "</FRAMESET>",
        "</HTML>",
    ]
    write_text(os.path.join(html, "index.htm"), lines)


def tanulj_page(html):
    def lit(page, text):
        return '<A HREF="irodalom/%s" TARGET="harmadik">%s</A>' % (page, text)

    factor_links = " |\n".join(lit("fakt_%s.htm" % f, f) for f in FACTORS)
    vector_links = " |\n".join(lit(page, cap) for _, cap, page, _, _ in VECTORS)
    body = """<HTML>
<HEAD>
{meta}
<TITLE>Tanulj Velem!</TITLE>
</HEAD>
<BODY BACKGROUND="../pictures/paper1.jpg">
<H2>Tanulj Velem!</H2>
<P><I>Mintaszöveg: ezt az oldalt a licencelt szakirodalom szövege váltja fel.</I></P>
<P>Ez az oldal röviden bemutatja, hogyan olvasható egy protokolloldal.
A bal oldali listában a vizsgálatok szerepelnek; egy névre kattintva a protokoll
ebben a keretben nyílik meg, az értelmező oldalak és a képek pedig az alsó keretben.</P>

<H3>1. A választások</H3>
<P>A protokoll elején sorozatonként láthatók a vizsgált személy választásai:
a hat sorozat mindegyikéből a kiválasztott képek sorszáma és képe.
Az első és a második profil választásai külön szerepelnek.</P>

<H3>2. A rögzítő lap</H3>
<P>A rögzítő lap profilonként táblázatban mutatja, hogyan oszlanak meg a választások
a nyolc tényező (h, s, e, hy, k, p, d és m) között.
Az összesítést a <IMG SRC="../pictures/szumma.gif" ALT="szumma"> jel vezeti be.</P>

<H3>3. A reakciók jelölése</H3>
<TABLE BORDER="0" CELLPADDING="3">
<TR><TD><IMG SRC="../pictures/plusz.gif" ALT="+"></TD><TD>&quot;+&quot;</TD><TD>pozitív reakció</TD></TR>
<TR><TD><IMG SRC="../pictures/minusz.gif" ALT="-"></TD><TD>&quot;-&quot;</TD><TD>negatív reakció</TD></TR>
<TR><TD><IMG SRC="../pictures/plu_mi.gif" ALT="+/-"></TD><TD>&quot;+/-&quot;</TD><TD>kettős reakció</TD></TR>
<TR><TD><IMG SRC="../pictures/null.gif" ALT="0"></TD><TD>&quot;0&quot;</TD><TD>nulla reakció</TD></TR>
<TR><TD></TD><TD>&quot;!&quot;</TD><TD>a jel után álló felkiáltójel a reakció kiemelését jelzi,
például &quot;+!&quot; vagy &quot;-!!&quot;</TD></TR>
</TABLE>
<P>A jelek képzésének pontos szabályait a licencelt szakirodalom írja le;
ez az oldal csak a jelölést mutatja be.</P>

<H3>4. Vektorok és konstellációk</H3>
<P>A nyolc tényező négy vektorba rendeződik: S (h, s), P (e, hy), Sch (k, p) és C (d, m).
Egy vektor konstellációja a két tényező jelének párja, például (+;-) vagy (0;+/-).
A protokoll a két profil konstellációit egymás mellett mutatja, és a konstellációkhoz
tartozó irodalmi oldalakra hivatkozik.</P>

<H3>5. Ismétlődő pozíciók és konstellációk</H3>
<P>Az ismétlődő pozíciók része azokat a tényezőket sorolja fel, amelyeknek a reakciója
a két profilban azonos jelű; az ismétlődő konstellációk része ugyanezt a vektorokra mutatja.
Egy tételre kattintva megjelenik a hozzá tartozó irodalmi szöveg.
Ezek értelmezését szintén a szakirodalom tárgyalja.</P>

<H3>Irodalom (mintaoldalak)</H3>
<P>Tényezők:
{factors}
</P>
<P>Vektorok:
{vectors}
</P>
<P><I>A program eredményei a szakember munkáját segítik; az értelmezés mindig
a szakember feladata, a teljes profil és további vizsgálatok alapján.</I></P>
</BODY>
</HTML>""".format(meta=META, factors=factor_links, vectors=vector_links)
    write_text(os.path.join(html, "tanulj.htm"), body.split("\n"))


def info_page(html):
    body = """<HTML>
<HEAD>
{meta}
<TITLE>VUZIRI - tájékoztató</TITLE>
</HEAD>
<BODY BACKGROUND="../pictures/paper1.jpg">
<IMG SRC="logo.png" WIDTH="320" HEIGHT="60" ALT="VUZIRI">
<H3>Tájékoztató a programról</H3>
<P>A VUZIRI egy kétprofilos, képválasztásos vizsgálat felvételére és kiértékelésére
szolgáló program. A 48 portré hat, egyenként nyolc képből álló sorozatban jelenik meg.
A program rögzíti a választásokat, kiszámítja a tényezők reakcióit és a vektorok
konstellációit, majd elkészíti a vizsgálat protokollját.</P>
<P>A protokollok HTML oldalként készülnek, és a böngészőben nyílnak meg.
A bal oldali lista az elkészült protokollokat sorolja fel; a kiválasztott protokoll
a felső keretben, az értelmező oldalak és a képek az alsó keretben jelennek meg.</P>
<H3>Az adatok helye</H3>
<P>A program az adatait a telepítési mappájában tárolja
(alapértelmezésben <TT>c:\\tarkon\\vuziri\\</TT>):</P>
<UL>
<LI><TT>html\\</TT> &ndash; a protokolloldalak, a protokollok listája (000.htm) és ez az oldal</LI>
<LI><TT>html\\irodalom\\</TT> &ndash; az értelmező szövegek könyvtára</LI>
<LI><TT>pictures\\</TT> &ndash; a vizsgálat képei és a protokollok ábrái</LI>
<LI><TT>archivum\\</TT> &ndash; az archivált vizsgálatok</LI>
<LI><TT>standard.dat</TT> &ndash; a program beállításai</LI>
<LI><TT>font_kon.txt</TT> &ndash; a kiemelt konstellációk listája</LI>
</UL>
<P>Az irodalmi könyvtár ebben a telepítésben mintaoldalakat tartalmaz;
ezeket a licencelt szakirodalom szövegei váltják fel.</P>
<P><I>A program eredményei a szakember munkáját segítik, de nem helyettesítik:
az értelmezés mindig a szakember feladata.</I></P>
</BODY>
</HTML>""".format(meta=META)
    write_text(os.path.join(html, "INFO.HTM"), body.split("\n"))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data")
    install = os.path.join(data, "install")
    html = os.path.join(install, "html")
    lit = os.path.join(html, "irodalom")

    counts = {
        "factor pages": factor_pages(lit),
        "vector pages": vector_pages(lit),
        "general pages": general_pages(lit),
        "font_kon entries": font_kon(install, lit),
    }
    standard_dat(install)
    list_page(html)
    index_page(html)
    tanulj_page(html)
    info_page(html)
    for name in ("vv.txt", "dg.txt", "hely.txt", "cel.txt"):
        write_empty(os.path.join(install, name))

    for k, v in counts.items():
        print("%s: %d" % (k, v))


if __name__ == "__main__":
    main()
