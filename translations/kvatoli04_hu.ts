<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>AboutWindow</name>
    <message>
        <source>  About Kvatoli!</source>
        <translation>  A Kvatoli! névjegye</translation>
    </message>
    <message>
        <source>(Magyar mint idegen nyelv     Hungarian as a foreign language)</source>
        <translation>(Magyar mint idegen nyelv)</translation>
    </message>
    <message>
        <source>On the basis of the book: Lomberi!  </source>
        <translation>A Lomberi! című könyv alapján</translation>
    </message>
    <message>
        <source>Programmed by the
Kvatoli team</source>
        <translation>Programozta:
a Kvatoli-csapat</translation>
    </message>
    <message>
        <source>For more information click here:</source>
        <translation>További információ itt:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Emblem</source>
        <translation>Embléma</translation>
    </message>
    <message>
        <source>A shimmering mosaic between two lines of red lettering</source>
        <translation>Csillogó mozaik két sor piros felirat között</translation>
    </message>
    <message>
        <source>More about the program</source>
        <translation>Bővebben a programról</translation>
    </message>
    <message>
        <source>A notepad: shows the long About message</source>
        <translation>Jegyzettömb: megmutatja a részletes névjegyet</translation>
    </message>
    <message>
        <source>Emblem, frame 1</source>
        <translation>Embléma, 1. kép</translation>
    </message>
    <message>
        <source>Emblem, frame 2</source>
        <translation>Embléma, 2. kép</translation>
    </message>
    <message>
        <source>Emblem, frame 3</source>
        <translation>Embléma, 3. kép</translation>
    </message>
    <message>
        <source>About Kvatoli!</source>
        <translation>A Kvatoli! névjegye</translation>
    </message>
    <message>
        <source>     This program is the first (trial) version of a component of a complex multimedia software package which is being developed at the moment on the basis of its authors&apos; book: Lomberi! (a textbook of Hungarian for foreigners, edited by its publisher).</source>
        <translation>     Ez a program egy összetett multimédiás szoftvercsomag egyik részének első (próba)változata. A csomag most készül a szerzők könyve alapján: Lomberi! (magyar nyelvkönyv külföldieknek, a kiadó gondozásában).</translation>
    </message>
    <message>
        <source>     If you have any remark or suggestion, or you just want to let us know you are using the program, please contact me:  </source>
        <translation>     Ha bármilyen megjegyzésed vagy javaslatod van, vagy csak jeleznéd, hogy használod a programot, írj nekem:  </translation>
    </message>
    <message>
        <source>This program was made by the Kvatoli 04 developers. It is free software: you may copy it, pass it on and change it under the terms of the GNU General Public License, version 3 or any later version (GPL-3.0-or-later); it comes with no warranty. The same holds for its pictures, which were drawn for it. The exercise texts are those of lesson 4 of the book Lomberi!, whose authors and publisher keep their rights in them: they may be copied and passed on with the program, unchanged and free of charge, for non-commercial teaching and learning.</source>
        <translation>Ezt a programot a Kvatoli 04 fejlesztői készítették. Szabad szoftver: a GNU General Public License 3-as vagy bármely későbbi változata (GPL-3.0-or-later) szerint másolhatod, továbbadhatod és módosíthatod; semmilyen garancia nem jár hozzá. Ugyanez érvényes a képeire is, amelyeket a programhoz rajzoltak. A feladatok szövegei a Lomberi! című könyv 4. leckéjéből valók, ezekhez a könyv szerzőinek és kiadójának joga fűződik: a programmal együtt, változatlanul és ingyen, nem kereskedelmi célú tanításhoz és tanuláshoz másolhatók és továbbadhatók.</translation>
    </message>
    <message>
        <source>This copy has no address: please write to the place where you got the program.</source>
        <translation>Ebben a példányban nincs cím: írj oda, ahonnan a programot kaptad.</translation>
    </message>
    <message>
        <source>Alt+M shows more about the program.</source>
        <translation>Az Alt+M többet mutat a programról.</translation>
    </message>
</context>
<context>
    <name>ClassWindow</name>
    <message>
        <source>Learners</source>
        <translation>Tanulók</translation>
    </message>
    <message>
        <source>Median right first time (%)</source>
        <translation>Elsőre helyes, medián (%)</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Helyes válasz</translation>
    </message>
    <message>
        <source>Learners who missed it</source>
        <translation>Elhibázó tanulók száma</translation>
    </message>
    <message>
        <source>Typed most often</source>
        <translation>Leggyakoribb hibás válasz</translation>
    </message>
    <message>
        <source>Learners who typed it</source>
        <translation>Beíró tanulók száma</translation>
    </message>
    <message>
        <source>Who missed it</source>
        <translation>Ki hibázta el</translation>
    </message>
    <message>
        <source>Export the class summary</source>
        <translation>Az osztály összesítésének exportálása</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-fájlok (*.csv)</translation>
    </message>
    <message>
        <source>The summary could not be saved in %1: %2</source>
        <translation>Nem sikerült menteni az összesítést ebbe a fájlba: %1 (%2)</translation>
    </message>
    <message>
        <source>Summary exported to %1.</source>
        <translation>Az összesítés exportálva ide: %1.</translation>
    </message>
    <message>
        <source>Open the folder of a class&apos;s results</source>
        <translation>Egy osztály eredményeit tartalmazó mappa megnyitása</translation>
    </message>
    <message>
        <source>Median right first time</source>
        <translation>Elsőre helyes, medián</translation>
    </message>
    <message>
        <source>learners %1</source>
        <translation>%1 tanuló</translation>
    </message>
    <message>
        <source>median right first time %1</source>
        <translation>elsőre helyes, medián: %1</translation>
    </message>
    <message>
        <source>Missed by</source>
        <translation>Elhibázta</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 tanulóból %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>typed most often %1, by %2</source>
        <translation>leggyakoribb hibás válasz: %1, %2 tanulótól</translation>
    </message>
    <message>
        <source>no wrong answer typed</source>
        <translation>nem írtak be hibás választ</translation>
    </message>
    <message>
        <source>missed by %1 learners</source>
        <translation>elhibázta: %1</translation>
    </message>
    <message>
        <source>who missed it: %1</source>
        <translation>ki hibázta el: %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Read in part: damaged lines left out: %1.</source>
        <translation>Részben beolvasva: kihagyott sérült sorok: %1.</translation>
    </message>
    <message>
        <source>Skipped: it could not be read (%1).</source>
        <translation>Kihagyva: nem lehetett beolvasni (%1).</translation>
    </message>
    <message>
        <source>Skipped: the file is empty.</source>
        <translation>Kihagyva: a fájl üres.</translation>
    </message>
    <message>
        <source>Skipped: larger than %1 MB, which no learner&apos;s file is.</source>
        <translation>Kihagyva: nagyobb %1 MB-nál, ekkora tanulói fájl nincs.</translation>
    </message>
    <message>
        <source>Skipped: not text, so not a file of results.</source>
        <translation>Kihagyva: nem szöveg, tehát nem eredményfájl.</translation>
    </message>
    <message>
        <source>Skipped: not a file of this program: neither results saved by Results nor a history.</source>
        <translation>Kihagyva: nem ennek a programnak a fájlja: sem az Eredmények ablakból mentett eredmények, sem előzmények.</translation>
    </message>
    <message>
        <source>Skipped: its first line is longer than %1 KB, so it is not a file of this program.</source>
        <translation>Kihagyva: az első sora hosszabb %1 KB-nál, tehát nem ennek a programnak a fájlja.</translation>
    </message>
    <message>
        <source>Skipped: a class summary, not one learner&apos;s results.</source>
        <translation>Kihagyva: osztályösszesítés, nem egy tanuló eredményei.</translation>
    </message>
    <message>
        <source>Skipped: written by a newer version of the program.</source>
        <translation>Kihagyva: a program egy újabb változata írta.</translation>
    </message>
    <message>
        <source>Skipped: saved in a language this version cannot read (%1).</source>
        <translation>Kihagyva: olyan nyelven mentették, amelyet ez a változat nem tud olvasni (%1).</translation>
    </message>
    <message>
        <source>Skipped: no finished run in it.</source>
        <translation>Kihagyva: nincs benne befejezett kör.</translation>
    </message>
    <message>
        <source>Skipped: damaged; not one of its %1 lines could be read.</source>
        <translation>Kihagyva: sérült; %1 sorából egyet sem lehetett beolvasni.</translation>
    </message>
    <message>
        <source>The folder %1 could not be read.</source>
        <translation>Nem lehetett beolvasni a mappát: %1.</translation>
    </message>
    <message>
        <source>The folder %1 holds no learner&apos;s file. The class view reads the CSV files that Results saves and history files (%2) in the folder itself, not in the folders inside it.</source>
        <translation>Nincs tanulói fájl ebben a mappában: %1. Az osztálynézet az Eredmények ablakból mentett CSV-fájlokat és az előzményfájlokat (%2) olvassa be, magából a mappából, a benne lévő mappákból nem.</translation>
    </message>
    <message>
        <source>Folder %1. Learners: %2, one file each, named by the file&apos;s name.</source>
        <translation>Mappa: %1. Tanulók: %2 (fájlonként egy, a fájl nevével megnevezve).</translation>
    </message>
    <message>
        <source>Files skipped: %1.</source>
        <translation>Kihagyott fájlok: %1.</translation>
    </message>
    <message>
        <source>Files read in part: %1.</source>
        <translation>Részben beolvasott fájlok: %1.</translation>
    </message>
    <message>
        <source>None of them holds a whole run of an exercise.</source>
        <translation>Egyikben sincs egyetlen feladatnak sem teljes köre.</translation>
    </message>
    <message>
        <source>E&amp;xport summary...</source>
        <translation>Összesítés e&amp;xportálása...</translation>
    </message>
    <message>
        <source>&amp;Open another folder...</source>
        <translation>Másik &amp;mappa megnyitása...</translation>
    </message>
    <message>
        <source>Kvatoli 04: class</source>
        <translation>Kvatoli 04: osztály</translation>
    </message>
    <message>
        <source>Writes the summary of every exercise and its missed items into a CSV file for a spreadsheet</source>
        <translation>Minden feladat összesítését és elhibázott tételeit CSV-fájlba írja táblázatkezelőhöz</translation>
    </message>
    <message>
        <source>Reads the learners&apos; files of another folder</source>
        <translation>Egy másik mappa tanulói fájljait olvassa be</translation>
    </message>
    <message>
        <source>&amp;Exercises, each learner&apos;s last whole run:</source>
        <translation>&amp;Feladatok, minden tanuló utolsó teljes köre:</translation>
    </message>
    <message>
        <source>Items &amp;missed in the selected exercise, the most learners first:</source>
        <translation>A kiválasztott feladat &amp;elhibázott tételei, elöl a legtöbbször elhibázottak:</translation>
    </message>
    <message>
        <source>Files &amp;skipped, whole or in part:</source>
        <translation>Egészben vagy részben &amp;kihagyott fájlok:</translation>
    </message>
    <message>
        <source>No learner&apos;s whole run to sum up.</source>
        <translation>Nincs összesíthető teljes kör.</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>&amp;Follow the desktop</source>
        <translation>Az &amp;asztali környezet szerint</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Világos</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Sötét</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Nagy kontraszt</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Kiírja ezt a súgót, és kilép.</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version and exit.</source>
        <translation>Kiírja a program nevét és verzióját, és kilép.</translation>
    </message>
    <message>
        <source>Show the program in LANGUAGE (%1) instead of the desktop&apos;s language.</source>
        <translation>A programot a LANGUAGE nyelven (%1) mutatja az asztali környezet nyelve helyett.</translation>
    </message>
    <message>
        <source>Window system to use: xcb (X11), wayland, or offscreen (no display).</source>
        <translation>A használt ablakrendszer: xcb (X11), wayland vagy offscreen (kijelző nélkül).</translation>
    </message>
    <message>
        <source>X display to show the windows on (xcb).</source>
        <translation>Az X kijelző, amelyen az ablakok megjelennek (xcb).</translation>
    </message>
    <message>
        <source>Widget style to draw with: Fusion or Windows.</source>
        <translation>A vezérlők stílusa: Fusion vagy Windows.</translation>
    </message>
    <message>
        <source>try &apos;%1 --help&apos;.</source>
        <translation>lásd: „%1 --help”.</translation>
    </message>
    <message>
        <source>no language &apos;%1&apos; (there are: %2)</source>
        <translation>nincs ilyen nyelv: „%1” (választható: %2)</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>váratlan argumentum: „%1”</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>ismeretlen kapcsoló: „%1”</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>hiányzik a kapcsoló értéke: „%1”</translation>
    </message>
    <message>
        <source>no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation>nem található grafikus kijelző (a DISPLAY és a WAYLAND_DISPLAY nincs beállítva)</translation>
    </message>
    <message>
        <source>start it from a desktop session.</source>
        <translation>indítsd el egy asztali munkamenetből.</translation>
    </message>
    <message>
        <source>Eight exercises of lesson 4 of a Hungarian course, for learners of Hungarian: the suffixes -ba/-be and -ra/-re, the accusative of nouns, numerals and adjectives, sentences about pictures and two gap texts.</source>
        <translation>Egy magyartanfolyam 4. leckéjének nyolc feladata a magyar nyelv tanulóinak: a -ba/-be és a -ra/-re helyhatározó rag, a főnevek, a számnevek és a melléknevek tárgyragja, mondatok képekről és két hiányos szöveg.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Használat: %1 [kapcsolók]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Kapcsolók:</translation>
    </message>
    <message>
        <source>Qt options:</source>
        <translation>Qt-kapcsolók:</translation>
    </message>
    <message>
        <source>Start with Read aloud on: confirmed Hungarian answers are spoken.</source>
        <translation>Bekapcsolt felolvasással indul: a program kimondja az elfogadott magyar válaszokat.</translation>
    </message>
    <message>
        <source>Show every window at PERCENT of its size (%1), for this start.</source>
        <translation>Minden ablakot a mérete PERCENT százalékán mutat (%1), csak erre az indításra.</translation>
    </message>
    <message>
        <source>Show the program in COLOURS (%1) instead of the desktop&apos;s, for this start.</source>
        <translation>A programot COLOURS színekkel (%1) mutatja az asztali környezet színei helyett, csak erre az indításra.</translation>
    </message>
    <message>
        <source>no colours &apos;%1&apos; (there are: %2)</source>
        <translation>nincsenek ilyen színek: „%1” (választható: %2)</translation>
    </message>
    <message>
        <source>no text size &apos;%1&apos; (there are: %2)</source>
        <translation>nincs ilyen szövegméret: „%1” (választható: %2)</translation>
    </message>
    <message>
        <source>For a teacher: open the class view of the learners&apos; files in FOLDER (the CSV files that Results saves, and history files) instead of the exercises.</source>
        <translation>Tanároknak: a feladatok helyett a FOLDER mappában lévő tanulói fájlok osztálynézetét nyitja meg (az Eredmények ablakból mentett CSV-fájlokat és az előzményfájlokat).</translation>
    </message>
    <message>
        <source>no folder &apos;%1&apos;</source>
        <translation>nincs ilyen mappa: „%1”</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder</source>
        <translation>nem mappa: „%1”</translation>
    </message>
    <message>
        <source>give the folder that holds the learners&apos; files.</source>
        <translation>add meg a tanulói fájlokat tartalmazó mappát.</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>d MMMM</source>
        <comment>a day and its month, as QDate formats: 3 December</comment>
        <translation>MMMM d.</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <comment>a day, month and year, as QDate formats: 3 December 2026</comment>
        <translation>yyyy. MMMM d.</translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>The word to complete; change its end where the answer needs it</source>
        <translation>A kiegészítendő szó; változtasd meg a végét, ha a válasz úgy kívánja</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Válasz</translation>
    </message>
    <message>
        <source>The ending; Enter checks the answer</source>
        <translation>A rag; az Enter ellenőrzi a választ</translation>
    </message>
    <message>
        <source>Correct answers</source>
        <translation>Helyes válaszok</translation>
    </message>
    <message>
        <source>Answer, ending %1</source>
        <translation>Válasz, rag: %1</translation>
    </message>
    <message>
        <source>Word to complete: %1</source>
        <translation>A kiegészítendő szó: %1</translation>
    </message>
    <message>
        <source>Right: %1.</source>
        <translation>Helyes: %1.</translation>
    </message>
    <message>
        <source>0 of %1 answered correctly.</source>
        <translation>%1 szóból 0 helyes válasz.</translation>
    </message>
    <message>
        <source>%1 of %2 answered correctly: %3.</source>
        <translation>%2 szóból %1 helyes válasz: %3.</translation>
    </message>
    <message>
        <source>Extended variant: %1 words; press %2.</source>
        <translation>Bővített változat: %1 szó; nyomd meg: %2.</translation>
    </message>
</context>
<context>
    <name>Exercise1a</name>
    <message>
        <source> If you want to practise with an extended variant  of this exercise, click on the &quot;Plus&quot; button:</source>
        <translation>A feladat bővített változatához kattints a „Plusz” gombra:</translation>
    </message>
    <message>
        <source>It&apos;s wrong. Try again.</source>
        <translation>Nem jó. Próbáld újra!</translation>
    </message>
    <message>
        <source>The exercise has been accomplished. If you want to restart it, click the &quot;Restart&quot; button.</source>
        <translation>A feladat kész. Ha újra szeretnéd kezdeni, kattints az „Újra” gombra.</translation>
    </message>
    <message>
        <source>1/a.   Put in the right endings:</source>
        <translation>1/a.   Írd be a helyes ragokat:</translation>
    </message>
</context>
<context>
    <name>Exercise1b</name>
    <message>
        <source> If you want to practise with an extended variant  of this exercise, click the &quot;Plus&quot; button:</source>
        <translation>A feladat bővített változatához kattints a „Plusz” gombra:</translation>
    </message>
    <message>
        <source>1/b.   Put in the right endings:</source>
        <translation>1/b.   Írd be a helyes ragokat:</translation>
    </message>
</context>
<context>
    <name>Exercise2a</name>
    <message>
        <source> If you want to practise with an extended variant  of this exercise, click on the &quot;Plus&quot; button:</source>
        <translation>A feladat bővített változatához kattints a „Plusz” gombra:</translation>
    </message>
    <message>
        <source>2/a.   Put in the right endings:</source>
        <translation>2/a.   Írd be a helyes ragokat:</translation>
    </message>
</context>
<context>
    <name>Exercise2b</name>
    <message>
        <source> If you want to practise with an extended variant  of this exercise, click on the &quot;Plus&quot; button:</source>
        <translation>A feladat bővített változatához kattints a „Plusz” gombra:</translation>
    </message>
    <message>
        <source>2/b. Put in the right endings:</source>
        <translation>2/b. Írd be a helyes ragokat:</translation>
    </message>
</context>
<context>
    <name>Exercise2c</name>
    <message>
        <source> If you want to practise with an extended variant  of this exercise, click the &quot;Plus&quot; button:</source>
        <translation>A feladat bővített változatához kattints a „Plusz” gombra:</translation>
    </message>
    <message>
        <source>2/c. Put in the right endings:</source>
        <translation>2/c. Írd be a helyes ragokat:</translation>
    </message>
</context>
<context>
    <name>Exercise3</name>
    <message>
        <source>A bank with the word BANK above its open door. A woman with a handbag and the badge K walks along a red arrow through the door into the bank.</source>
        <translation>Bank, a nyitott ajtaja fölött a BANK felirattal. Egy kézitáskás nő K betűs jelvénnyel a piros nyíl mentén belép az ajtón a bankba.</translation>
    </message>
    <message>
        <source>A car seen from the front left. A person with the badge P sits at the steering wheel.</source>
        <translation>Autó elölről, balról nézve. A volánnál egy P betűs jelvényű személy ül.</translation>
    </message>
    <message>
        <source>Inside a library, with the word KÖNYVTÁR in the corner, shelves of books and a desk lamp. A person with the badge J sits at a table reading an open book.</source>
        <translation>Könyvtár belülről, a sarokban a KÖNYVTÁR felirattal, könyvespolcokkal és asztali lámpával. Egy J betűs jelvényű személy az asztalnál ül, és egy nyitott könyvet olvas.</translation>
    </message>
    <message>
        <source>A post office with the word POSTA above its open door. A man with the badge J and a letter in his hand hurries along a red arrow towards the door.</source>
        <translation>Posta, a nyitott ajtaja fölött a POSTA felirattal. Egy J betűs jelvényű férfi levéllel a kezében a piros nyíl mentén az ajtó felé siet.</translation>
    </message>
    <message>
        <source>A square with trees, benches and houses, and a signpost with the word TÉR. A man with the badge S stands in the middle holding a bunch of flowers.</source>
        <translation>Tér fákkal, padokkal, házakkal és egy TÉR feliratú útjelző táblával. Középen egy S betűs jelvényű férfi áll egy csokor virággal.</translation>
    </message>
    <message>
        <source>A room with a curtained window, a wardrobe and a cabinet with a set on it. A person leans back in a rocking chair.</source>
        <translation>Szoba függönyös ablakkal, szekrénnyel és egy komóddal, rajta tévé. Valaki hátradől egy hintaszékben.</translation>
    </message>
    <message>
        <source>You have reached the end of the exercice. If you want to restart it (with variable persons) click the &quot;Restart&quot; button.</source>
        <translation>A feladat végére értél. Ha újra szeretnéd kezdeni (más személyekkel), kattints az „Újra” gombra.</translation>
    </message>
    <message>
        <source>No picture yet.</source>
        <translation>Még nincs kép.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Kép</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Válasz</translation>
    </message>
    <message>
        <source>The sentence about the picture, for the person beside it</source>
        <translation>A képhez illő mondat, a mellette látható személlyel</translation>
    </message>
    <message>
        <source>%1 Person: %2</source>
        <translation>%1 Személy: %2</translation>
    </message>
    <message>
        <source>The main words to use in the sentence are:</source>
        <translation>A mondat fő szavai:</translation>
    </message>
    <message>
        <source>3.   Make sentences according to the pictures:</source>
        <translation>3.   Alkoss mondatokat a képekről:</translation>
    </message>
    <message>
        <source>Person: %1. Picture: %2</source>
        <translation>Személy: %1. Kép: %2</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Helyes.</translation>
    </message>
    <message>
        <source>No right answers yet in this run.</source>
        <translation>Ebben a körben még nincs helyes válasz.</translation>
    </message>
    <message>
        <source>1 right answer in this run.</source>
        <translation>Ebben a körben 1 helyes válasz van.</translation>
    </message>
    <message>
        <source>%1 right answers in this run.</source>
        <translation>Ebben a körben %1 helyes válasz van.</translation>
    </message>
</context>
<context>
    <name>Exercise4</name>
    <message>
        <source>Unused box</source>
        <translation>Nem használt mező</translation>
    </message>
    <message>
        <source>Nothing reads what is typed here</source>
        <translation>Amit ide írsz, azt a program nem nézi</translation>
    </message>
    <message>
        <source>4. Fill in the gaps:</source>
        <translation>4. Pótold a hiányokat:</translation>
    </message>
</context>
<context>
    <name>Exercise5</name>
    <message>
        <source>5. Fill in the gaps:</source>
        <translation>5. Pótold a hiányokat:</translation>
    </message>
</context>
<context>
    <name>ExerciseWindow</name>
    <message>
        <source>&amp;Restart</source>
        <translation>Új&amp;ra</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Indítás</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciók</translation>
    </message>
    <message>
        <source>On&amp;Top</source>
        <translation>Mindig &amp;felül</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>&amp;How to...</source>
        <translation>Ú&amp;tmutató...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Névjegy</translation>
    </message>
    <message>
        <source>This exercise</source>
        <translation>Ez a feladat</translation>
    </message>
    <message>
        <source>Opens exercise %1</source>
        <translation>Megnyitja ezt a feladatot: %1</translation>
    </message>
    <message>
        <source>Starts the exercise</source>
        <translation>Elindítja a feladatot</translation>
    </message>
    <message>
        <source>Checks the answer</source>
        <translation>Ellenőrzi a választ</translation>
    </message>
    <message>
        <source>Back to the main menu</source>
        <translation>Vissza a főmenübe</translation>
    </message>
    <message>
        <source>Shows the solution</source>
        <translation>Megmutatja a megoldást</translation>
    </message>
    <message>
        <source>Shows or hides the keys for the Hungarian letters</source>
        <translation>Megmutatja vagy elrejti a magyar betűk billentyűit</translation>
    </message>
    <message>
        <source>Sol&amp;ution</source>
        <translation>&amp;Megoldás</translation>
    </message>
    <message>
        <source>Clos&amp;e</source>
        <translation>Be&amp;zárás</translation>
    </message>
    <message>
        <source>Go to exercise:</source>
        <translation>Másik feladat:</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Tovább</translation>
    </message>
    <message>
        <source>&amp;Char</source>
        <translation>Betű&amp;k</translation>
    </message>
    <message>
        <source>&amp;Assist</source>
        <translation>Se&amp;gítség</translation>
    </message>
    <message>
        <source>&amp;Plus</source>
        <translation>&amp;Plusz</translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button and put your solution. Then press the &quot;Enter&quot; key. Go on.</source>
        <translation>Kattints az „Indítás” gombra, és írd be a megoldást. Aztán nyomd meg az „Enter” billentyűt. Folytasd így.</translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button and put your solution. Then click on the &quot;Next&quot; button or press the &quot;Enter&quot; key. Go on.</source>
        <translation>Kattints az „Indítás” gombra, és írd be a megoldást. Aztán kattints a „Tovább” gombra, vagy nyomd meg az „Enter” billentyűt. Folytasd így.</translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button and put your solution in any of the gaps. Then press the &quot;Enter&quot; key. Go on.</source>
        <translation>Kattints az „Indítás” gombra, és írd be a megoldást bármelyik üres helyre. Aztán nyomd meg az „Enter” billentyűt. Folytasd így.</translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button and put your solution in any of the gaps. Then click on the &quot;Next&quot; button or press the &quot;Enter&quot; key. Go on.</source>
        <translation>Kattints az „Indítás” gombra, és írd be a megoldást bármelyik üres helyre. Aztán kattints a „Tovább” gombra, vagy nyomd meg az „Enter” billentyűt. Folytasd így.</translation>
    </message>
    <message>
        <source>If you want to see the main words to be used in the sentence, click the picture.</source>
        <translation>Ha látni szeretnéd a mondat fő szavait, kattints a képre.</translation>
    </message>
    <message>
        <source>If you want to see how to type the special Hungarian characters (á, é etc.) on an English keyboard, click the &quot;Char&quot; button. If you want that information to desappear, click again.</source>
        <translation>Ha látni szeretnéd, hogyan írhatod be a magyar ékezetes betűket (á, é stb.) angol billentyűzeten, kattints a „Betűk” gombra. Ha el akarod tüntetni, kattints rá újra.</translation>
    </message>
    <message>
        <source>&amp;Read aloud</source>
        <translation>Felol&amp;vasás</translation>
    </message>
    <message>
        <source>&amp;Say again</source>
        <translation>&amp;Ismételt felolvasás</translation>
    </message>
    <message>
        <source>Switches to the extended variant over the whole word list; then press Start</source>
        <translation>Átvált a bővített változatra a teljes szólistával; utána nyomd meg az Indítás gombot</translation>
    </message>
    <message>
        <source>Mistakes to practise: %1.</source>
        <translation>Gyakorolandó hibák: %1.</translation>
    </message>
    <message>
        <source>&amp;Practise mistakes</source>
        <translation>&amp;Hibák gyakorlása</translation>
    </message>
    <message>
        <source>Mistakes waiting to be practised: %1.</source>
        <translation>Gyakorlásra váró hibák: %1.</translation>
    </message>
    <message>
        <source>No mistakes are waiting to be practised.</source>
        <translation>Nincs gyakorlásra váró hiba.</translation>
    </message>
    <message>
        <source>The keys for the Hungarian letters are hidden.</source>
        <translation>A billentyűsúgó rejtve van.</translation>
    </message>
    <message>
        <source>Press %1 first (%2).</source>
        <translation>Előbb nyomd meg: %1 (%2).</translation>
    </message>
    <message>
        <source>Opens exercise %1 and leaves the run in progress unfinished</source>
        <translation>Félbehagyja a megkezdett kört, és megnyitja ezt a feladatot: %1</translation>
    </message>
    <message>
        <source>Res&amp;ults</source>
        <translation>&amp;Eredmények</translation>
    </message>
    <message>
        <source>Last run: items %1, right first time %2, wrong tries %3, solutions shown %4.</source>
        <translation>Utolsó kör: %1 tétel, ebből %2 elsőre helyes; hibás próbálkozás: %3; megmutatott megoldás: %4.</translation>
    </message>
    <message>
        <source>Last practice run: items %1, right first time %2, wrong tries %3, solutions shown %4.</source>
        <translation>Utolsó gyakorló kör: %1 tétel, ebből %2 elsőre helyes; hibás próbálkozás: %3; megmutatott megoldás: %4.</translation>
    </message>
    <message>
        <source>á, long a</source>
        <translation>á</translation>
    </message>
    <message>
        <source>é, long e</source>
        <translation>é</translation>
    </message>
    <message>
        <source>í, long i</source>
        <translation>í</translation>
    </message>
    <message>
        <source>ó, long o</source>
        <translation>ó</translation>
    </message>
    <message>
        <source>ö, o umlaut</source>
        <translation>ö</translation>
    </message>
    <message>
        <source>ő, long o umlaut</source>
        <translation>ő</translation>
    </message>
    <message>
        <source>ú, long u</source>
        <translation>ú</translation>
    </message>
    <message>
        <source>ü, u umlaut</source>
        <translation>ü</translation>
    </message>
    <message>
        <source>ű, long u umlaut</source>
        <translation>ű</translation>
    </message>
    <message>
        <source>Keys for the Hungarian letters: %1.</source>
        <translation>A magyar betűk billentyűi: %1.</translation>
    </message>
    <message>
        <source>E&amp;xplain mistakes</source>
        <translation>Hibák &amp;magyarázata</translation>
    </message>
    <message>
        <source>Text si&amp;ze</source>
        <translation>&amp;Betűméret</translation>
    </message>
    <message>
        <source>&amp;Colours</source>
        <translation>&amp;Színek</translation>
    </message>
    <message>
        <source>No mistakes are due now.</source>
        <translation>Most nincs esedékes hiba.</translation>
    </message>
    <message>
        <source>Next due on %1: %2.</source>
        <translation>Következő esedékes nap: %1 (%2 hiba).</translation>
    </message>
</context>
<context>
    <name>GapTextWindow</name>
    <message>
        <source>Gap %1 of %2</source>
        <translation>%1. hiány (összesen %2)</translation>
    </message>
    <message>
        <source>After: %1</source>
        <translation>Előtte: %1</translation>
    </message>
    <message>
        <source>Word before gap %1</source>
        <translation>%1. hiány előtti szó</translation>
    </message>
    <message>
        <source>Change its end where the answer needs it</source>
        <translation>Változtasd meg a végét, ha a válasz úgy kívánja</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>hiány</translation>
    </message>
    <message>
        <source>%1 of %2 gaps closed.</source>
        <translation>Kitöltött hiányok: %1 (összesen %2).</translation>
    </message>
    <message>
        <source>Closed: %1.</source>
        <translation>Kitöltve: %1.</translation>
    </message>
    <message>
        <source>Right, gap %1 closed.</source>
        <translation>Helyes, kitöltve: %1. hiány.</translation>
    </message>
    <message>
        <source>Closed: %1</source>
        <translation>Kitöltve: %1</translation>
    </message>
    <message>
        <source>gap %1</source>
        <translation>%1. hiány</translation>
    </message>
    <message>
        <source>Gap %1 is open again.</source>
        <translation>Újra nyitva: %1. hiány.</translation>
    </message>
</context>
<context>
    <name>Grammar</name>
    <message>
        <source>Vowel harmony</source>
        <translation>Hangrendi illeszkedés</translation>
    </message>
    <message>
        <source>Final a or e becomes long</source>
        <translation>A szóvégi a, e megnyúlik</translation>
    </message>
    <message>
        <source>-t after a vowel</source>
        <translation>-t magánhangzó után</translation>
    </message>
    <message>
        <source>-t after j, l, ly, n, ny, r, s, sz, z, zs</source>
        <translation>-t j, l, ly, n, ny, r, s, sz, z, zs után</translation>
    </message>
    <message>
        <source>Linking vowel o, e or ö</source>
        <translation>o, e vagy ö kötőhang</translation>
    </message>
    <message>
        <source>Linking vowel, learnt with the word</source>
        <translation>Kötőhang, a szóval együtt tanulandó</translation>
    </message>
    <message>
        <source>-at or -et, learnt with the word</source>
        <translation>-at vagy -et, a szóval együtt tanulandó</translation>
    </message>
    <message>
        <source>Stem change, learnt with the word</source>
        <translation>Tőváltozás, a szóval együtt tanulandó</translation>
    </message>
    <message>
        <source>Tens in -van and -ven</source>
        <translation>-van, -ven végű tízesek</translation>
    </message>
    <message>
        <source>Adjectives in -s</source>
        <translation>-s végű melléknevek</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 és %2</translation>
    </message>
    <message>
        <source>%1 ends in %2, yet it takes %3: learn it with the word.</source>
        <translation>%1: a szó végén %2 áll, mégis %3 végződést kap – ezt a szóval együtt kell megtanulni.</translation>
    </message>
    <message>
        <source>%1 takes %2, not %3: learn it with the word.</source>
        <translation>%1: nem %3, hanem %2 végződést kap – ezt a szóval együtt kell megtanulni.</translation>
    </message>
    <message>
        <source>%1 takes %2: learn it with the word.</source>
        <translation>%1: %2 végződést kap – ezt a szóval együtt kell megtanulni.</translation>
    </message>
    <message>
        <source>%1 drops the %2 of its last syllable and takes %3: learn this form with the word.</source>
        <translation>%1: az utolsó szótagjából kiesik az %2, a végződés pedig %3 – ezt az alakot a szóval együtt kell megtanulni.</translation>
    </message>
    <message>
        <source>%1 changes its stem and takes %2: learn this form with the word.</source>
        <translation>%1: a töve megváltozik, a végződés pedig %2 – ezt az alakot a szóval együtt kell megtanulni.</translation>
    </message>
    <message>
        <source>%1 is a compound: its last part, %2, decides.</source>
        <translation>%1: összetett szó, az utótagja (%2) dönt.</translation>
    </message>
    <message>
        <source>%1 is a foreign name, but it follows its vowels like any word.</source>
        <translation>%1: idegen név, de mint minden szó, a magánhangzói szerint kapja a toldalékot.</translation>
    </message>
    <message>
        <source>%1 takes the back form of the suffix, though it has no back vowel: learn it with the word.</source>
        <translation>%1: nincs benne mély magánhangzó, mégis a toldalék mély hangrendű alakját kapja – ezt a szóval együtt kell megtanulni.</translation>
    </message>
    <message>
        <source>%1 has the back vowel %2: it takes -on.</source>
        <translation>%1: van benne mély magánhangzó (%2), ezért -on ragot kap.</translation>
    </message>
    <message>
        <source>%1 has the back vowels %2: it takes -on.</source>
        <translation>%1: vannak benne mély magánhangzók (%2), ezért -on ragot kap.</translation>
    </message>
    <message>
        <source>%1 has the back vowel %2: it takes the back form of the suffix.</source>
        <translation>%1: van benne mély magánhangzó (%2), ezért a toldalék mély hangrendű alakját kapja.</translation>
    </message>
    <message>
        <source>%1 has the back vowels %2: it takes the back form of the suffix.</source>
        <translation>%1: vannak benne mély magánhangzók (%2), ezért a toldalék mély hangrendű alakját kapja.</translation>
    </message>
    <message>
        <source>%1 has no back vowel, and its last vowel is %2: it takes -en.</source>
        <translation>%1: nincs benne mély magánhangzó, és az utolsó magánhangzója %2, ezért -en ragot kap.</translation>
    </message>
    <message>
        <source>%1 has no back vowel: it takes the front form of the suffix.</source>
        <translation>%1: nincs benne mély magánhangzó, ezért a toldalék magas hangrendű alakját kapja.</translation>
    </message>
    <message>
        <source>The last vowel of %1 is %2: it takes -ön.</source>
        <translation>%1: az utolsó magánhangzója %2, ezért -ön ragot kap.</translation>
    </message>
    <message>
        <source>The last vowel of %1 is %2: it takes the front form of the suffix.</source>
        <translation>%1: az utolsó magánhangzója %2, ezért a toldalék magas hangrendű alakját kapja.</translation>
    </message>
    <message>
        <source>The final %1 becomes %2 before the suffix.</source>
        <translation>A szóvégi %1 a toldalék előtt %2 lesz.</translation>
    </message>
    <message>
        <source>%1 has the back vowel %2: the linking vowel is o.</source>
        <translation>%1: van benne mély magánhangzó (%2), ezért a kötőhang o.</translation>
    </message>
    <message>
        <source>%1 has the back vowels %2: the linking vowel is o.</source>
        <translation>%1: vannak benne mély magánhangzók (%2), ezért a kötőhang o.</translation>
    </message>
    <message>
        <source>%1 has no back vowel, and its last vowel is %2: the linking vowel is e.</source>
        <translation>%1: nincs benne mély magánhangzó, és az utolsó magánhangzója %2, ezért a kötőhang e.</translation>
    </message>
    <message>
        <source>The last vowel of %1 is %2: the linking vowel is ö.</source>
        <translation>%1: az utolsó magánhangzója %2, ezért a kötőhang ö.</translation>
    </message>
    <message>
        <source>%1 has the back vowel %2: the linking vowel must be a back vowel too.</source>
        <translation>%1: van benne mély magánhangzó (%2), ezért a kötőhangnak is mély magánhangzónak kell lennie.</translation>
    </message>
    <message>
        <source>%1 has the back vowels %2: the linking vowel must be a back vowel too.</source>
        <translation>%1: vannak benne mély magánhangzók (%2), ezért a kötőhangnak is mély magánhangzónak kell lennie.</translation>
    </message>
    <message>
        <source>%1 has no back vowel: the linking vowel must be a front vowel too.</source>
        <translation>%1: nincs benne mély magánhangzó, ezért a kötőhangnak is magas magánhangzónak kell lennie.</translation>
    </message>
    <message>
        <source>%1 ends in a vowel: -t follows it directly.</source>
        <translation>%1: magánhangzóra végződik, ezért a -t közvetlenül utána áll.</translation>
    </message>
    <message>
        <source>%1 ends in %2: after it, -t needs a linking vowel.</source>
        <translation>%1: a szó végén %2 áll, ezért a -t előtt kötőhang kell.</translation>
    </message>
    <message>
        <source>%1 ends in %2, yet it takes a linking vowel before -t: learn it with the word.</source>
        <translation>%1: a szó végén %2 áll, mégis kötőhangot kap a -t előtt – ezt a szóval együtt kell megtanulni.</translation>
    </message>
    <message>
        <source>%1 ends in %2: tens like this take %3, though they end in n.</source>
        <translation>%1: %2 végű tízes; az ilyen tízesek %3 végződést kapnak, pedig n-re végződnek.</translation>
    </message>
    <message>
        <source>%1 is an adjective in -s with back vowels: it takes -at.</source>
        <translation>%1: -s végű, mély hangrendű melléknév, ezért -at végződést kap.</translation>
    </message>
    <message>
        <source>%1 is an adjective in -s without back vowels: it takes -et.</source>
        <translation>%1: -s végű, magas hangrendű melléknév, ezért -et végződést kap.</translation>
    </message>
    <message>
        <source>Pay attention to the long %1.</source>
        <translation>Figyelj a hosszú %1 betűre!</translation>
    </message>
    <message>
        <source>Pay attention to the short %1.</source>
        <translation>Figyelj a rövid %1 betűre!</translation>
    </message>
    <message>
        <source>Check the spelling of %1.</source>
        <translation>Ellenőrizd a szó helyesírását: %1.</translation>
    </message>
    <message>
        <source>The %1 in the word does not change that.</source>
        <translation>A szóban lévő %1 ezen nem változtat.</translation>
    </message>
    <message>
        <source>The %1 in the word do not change that.</source>
        <translation>A szóban lévő %1 ezen nem változtat.</translation>
    </message>
    <message>
        <source>Hova? (where to?) – into something: -ba or -be.</source>
        <translation>Hova? – valaminek a belsejébe: -ba vagy -be.</translation>
    </message>
    <message>
        <source>Hova? (where to?) – onto something: -ra or -re.</source>
        <translation>Hova? – valaminek a felületére: -ra vagy -re.</translation>
    </message>
    <message>
        <source>Hol? (where?) – inside something: -ban or -ben.</source>
        <translation>Hol? – valaminek a belsejében: -ban vagy -ben.</translation>
    </message>
    <message>
        <source>Hova? (where to?) – %1 usually takes -ra/-re, not -ba/-be, and -n for hol?: learn it with the word.</source>
        <translation>Hova? – %1: többnyire -ra/-re ragot kap, nem -ba/-be ragot, a hol? kérdésre pedig -n ragot – ezt a szóval együtt kell megtanulni.</translation>
    </message>
    <message>
        <source>As a noun, a word in -s made from a number takes -t alone (ötöst kapott: he got a five); standing for a noun, as here, it may take either ending, so both forms are right.</source>
        <translation>A számnévből -s képzővel alkotott szó főnévként kötőhang nélkül kapja a -t ragot (ötöst kapott); ha – mint itt – főnév helyett áll, mindkét alak használatos, ezért itt mindkettő helyes.</translation>
    </message>
    <message>
        <source>Keep the article: %1.</source>
        <translation>A névelő maradjon meg: %1.</translation>
    </message>
    <message>
        <source>%1 shortens its %2 to %3 before -t and takes %4: learn this form with the word.</source>
        <translation>%1: a -t előtt az %2 rövid %3 lesz, a végződés pedig %4 – ezt az alakot a szóval együtt kell megtanulni.</translation>
    </message>
    <message>
        <source>Hol? (where?) – on something: -on, -en or -ön (after a vowel: -n).</source>
        <translation>Hol? – valaminek a felületén: -on, -en vagy -ön (magánhangzó után: -n).</translation>
    </message>
    <message>
        <source>%1 ends in %2: after j, l, ly, n, ny, r, s, sz, z and zs, most words, above all longer ones, take -t directly; many short words do not (vajat, nyarat).</source>
        <translation>%1: a szó végén %2 áll; j, l, ly, n, ny, r, s, sz, z és zs után a legtöbb szó, főleg a hosszabbak, közvetlenül kapja a -t ragot, sok rövid szó azonban nem (vajat, nyarat).</translation>
    </message>
    <message>
        <source>Pay attention to the long %1: a final %2 becomes %1 before the suffix.</source>
        <translation>Figyelj a hosszú %1 betűre: a szóvégi %2 a toldalék előtt %1 lesz.</translation>
    </message>
</context>
<context>
    <name>Handbook</name>
    <message>
        <source>Key</source>
        <translation>Billentyű</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Betű</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>változatlan</translation>
    </message>
    <message>
        <source>Question box</source>
        <translation>Kérdésmező</translation>
    </message>
    <message>
        <source>Answer box</source>
        <translation>Válaszmező</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Kvatoli 04: handbook</source>
        <translation>Kvatoli 04: kézikönyv</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Vissza</translation>
    </message>
    <message>
        <source>The page shown before</source>
        <translation>Az előző oldal</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Előre</translation>
    </message>
    <message>
        <source>The page shown after</source>
        <translation>A következő oldal</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Tartalom</translation>
    </message>
    <message>
        <source>The list of pages</source>
        <translation>Az oldalak listája</translation>
    </message>
    <message>
        <source>Handbook</source>
        <translation>Kézikönyv</translation>
    </message>
    <message>
        <source>%1, link</source>
        <translation>%1, hivatkozás</translation>
    </message>
    <message>
        <source>Page: %1</source>
        <translation>Oldal: %1</translation>
    </message>
    <message>
        <source>Page: %1. %2</source>
        <comment>the page&apos;s name, then its heading</comment>
        <translation>Oldal: %1. %2</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Your earlier results were kept by a newer version of Kvatoli 04, which this version cannot read. The file has been kept unchanged as %1, and a new history has begun.</source>
        <translation>A korábbi eredményeidet a Kvatoli 04 egy újabb változata mentette, és ez a változat nem tudja olvasni őket. A fájlt változatlanul megőriztük ezen a néven: %1; új napló indult.</translation>
    </message>
    <message>
        <source>The last result written before the program was interrupted was incomplete and has been left out; all earlier results are here. What remained of it is kept in %1.</source>
        <translation>A program megszakítása előtt utoljára írt eredmény hiányos volt, ezért kimaradt; minden korábbi eredményed itt van. Ami megmaradt belőle, itt található: %1.</translation>
    </message>
    <message>
        <source>Your results cannot be kept after the program ends: %1. Until then they are shown here.</source>
        <translation>Az eredményeid nem maradnak meg a program bezárása után: %1. Addig itt láthatod őket.</translation>
    </message>
    <message>
        <source>there is no home folder (HOME is not set)</source>
        <translation>nincs saját mappád (a HOME nincs beállítva)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation>nem lehet írni a mappába (%1)</translation>
    </message>
    <message>
        <source>the disk holding %1 is full</source>
        <translation>megtelt a lemez, amelyen a mappa (%1) van</translation>
    </message>
    <message>
        <source>Your earlier results could not be read: the file %1 is damaged. It has been kept unchanged as %2, and a new history has begun.</source>
        <translation>A korábbi eredményeidet nem lehetett beolvasni, mert a fájljuk (%1) sérült. Változatlanul megőriztük ezen a néven: %2; új előzmény kezdődött.</translation>
    </message>
    <message>
        <source>Not all of your earlier results could be read: the file %1 is damaged in places. The damaged lines have been left out and kept unchanged in %2; every result that could be read is here.</source>
        <translation>Nem minden korábbi eredményedet lehetett beolvasni, mert a fájljuk (%1) helyenként sérült. A sérült sorokat kihagytuk, és változatlanul megőriztük őket ebben a fájlban: %2. Minden eredményed, amelyet be lehetett olvasni, itt van.</translation>
    </message>
    <message>
        <source>Not all of your earlier results could be read: the file %1 is damaged in places. The damaged lines have been left out; every result that could be read is here. The damaged lines stay in the file, as they could not be kept apart: %2.</source>
        <translation>Nem minden korábbi eredményedet lehetett beolvasni, mert a fájljuk (%1) helyenként sérült. A sérült sorokat kihagytuk; minden eredményed, amelyet be lehetett olvasni, itt van. A sérült sorok a fájlban maradnak, mert külön nem lehetett megőrizni őket: %2.</translation>
    </message>
    <message>
        <source>The last result written before the program was interrupted was incomplete and has been left out; all earlier results are here. What remained of it could not be kept: %1.</source>
        <translation>A program megszakítása előtt utoljára írt eredmény hiányos volt, ezért kimaradt; minden korábbi eredményed itt van. Ami megmaradt belőle, azt nem lehetett megőrizni: %1.</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>apostrophe</source>
        <translation>aposztróf</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>pontosvessző</translation>
    </message>
    <message>
        <source>grave accent</source>
        <translation>tompa ékezet</translation>
    </message>
    <message>
        <source>backslash</source>
        <translation>fordított perjel</translation>
    </message>
    <message>
        <source>left bracket</source>
        <translation>nyitó szögletes zárójel</translation>
    </message>
    <message>
        <source>hyphen</source>
        <translation>kötőjel</translation>
    </message>
    <message>
        <source>digit zero</source>
        <translation>nulla</translation>
    </message>
    <message>
        <source>right bracket</source>
        <translation>záró szögletes zárójel</translation>
    </message>
    <message>
        <source>equals sign</source>
        <translation>egyenlőségjel</translation>
    </message>
    <message>
        <source>double quote</source>
        <translation>idézőjel</translation>
    </message>
    <message>
        <source>colon</source>
        <translation>kettőspont</translation>
    </message>
    <message>
        <source>tilde</source>
        <translation>hullámvonal</translation>
    </message>
    <message>
        <source>vertical bar</source>
        <translation>függőleges vonal</translation>
    </message>
    <message>
        <source>left brace</source>
        <translation>nyitó kapcsos zárójel</translation>
    </message>
    <message>
        <source>underscore</source>
        <translation>aláhúzásjel</translation>
    </message>
    <message>
        <source>right parenthesis</source>
        <translation>záró kerek zárójel</translation>
    </message>
    <message>
        <source>right brace</source>
        <translation>záró kapcsos zárójel</translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>pluszjel</translation>
    </message>
    <message>
        <source>slash</source>
        <translation>perjel</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Choose an exercise and click the icon</source>
        <translation>Kattints egy feladat képére</translation>
    </message>
    <message>
        <source>Put in the correct suffixes.</source>
        <translation>Írd be a helyes ragokat.</translation>
    </message>
    <message>
        <source>(Adverbs of place: Hova? -ba, -be)</source>
        <translation>(Helyhatározó: Hova? -ba, -be)</translation>
    </message>
    <message>
        <source>(Adverbs of place: Hova? -ra, -re)</source>
        <translation>(Helyhatározó: Hova? -ra, -re)</translation>
    </message>
    <message>
        <source>(The accusative  of nouns)</source>
        <translation>(A főnevek tárgyragja)</translation>
    </message>
    <message>
        <source>(The accusative  of numerals)</source>
        <translation>(A számnevek tárgyragja)</translation>
    </message>
    <message>
        <source>(The accusative  of adjectives)</source>
        <translation>(A melléknevek tárgyragja)</translation>
    </message>
    <message>
        <source>Make sentences according to the pictures in written or/and oral form.</source>
        <translation>Alkoss mondatokat a képekről írásban és/vagy szóban.</translation>
    </message>
    <message>
        <source>(Adverbs of place: Hol? Hova?)</source>
        <translation>(Helyhatározó: Hol? Hova?)</translation>
    </message>
    <message>
        <source>Fill in the gaps.     </source>
        <translation>Pótold a hiányokat.</translation>
    </message>
    <message>
        <source>(Accusative: adjectives and numerals)</source>
        <translation>(Tárgyrag: melléknév, számnév)</translation>
    </message>
    <message>
        <source>(Acc.: nouns, adjectives and numerals)</source>
        <translation>(Tárgyrag: főnév, melléknév, számnév)</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>Exercise 1a: put in the correct suffixes; adverbs of place, -ba, -be</source>
        <translation>1/a. feladat: írd be a helyes ragokat; helyhatározó, -ba, -be</translation>
    </message>
    <message>
        <source>Exercise 1b: put in the correct suffixes; adverbs of place, -ra, -re</source>
        <translation>1/b. feladat: írd be a helyes ragokat; helyhatározó, -ra, -re</translation>
    </message>
    <message>
        <source>Exercise 2a: put in the correct suffixes; the accusative of nouns</source>
        <translation>2/a. feladat: írd be a helyes ragokat; a főnevek tárgyragja</translation>
    </message>
    <message>
        <source>Exercise 2b: put in the correct suffixes; the accusative of numerals</source>
        <translation>2/b. feladat: írd be a helyes ragokat; a számnevek tárgyragja</translation>
    </message>
    <message>
        <source>Exercise 2c: put in the correct suffixes; the accusative of adjectives</source>
        <translation>2/c. feladat: írd be a helyes ragokat; a melléknevek tárgyragja</translation>
    </message>
    <message>
        <source>Exercise 3: make sentences according to the pictures; adverbs of place</source>
        <translation>3. feladat: alkoss mondatokat a képekről; helyhatározó</translation>
    </message>
    <message>
        <source>Exercise 4: fill in the gaps; accusative of adjectives and numerals</source>
        <translation>4. feladat: pótold a hiányokat; melléknevek és számnevek tárgyragja</translation>
    </message>
    <message>
        <source>Exercise 5: fill in the gaps; accusative of nouns, adjectives and numerals</source>
        <translation>5. feladat: pótold a hiányokat; főnevek, melléknevek és számnevek tárgyragja</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Névjegy...</translation>
    </message>
    <message>
        <source>&amp;How to ...</source>
        <translation>Ú&amp;tmutató ...</translation>
    </message>
    <message>
        <source>     How to ...</source>
        <translation>     Útmutató ...</translation>
    </message>
    <message>
        <source>Select the exercise you want to work with by clicking on its number. (All of them correspond to those in the part D of  &quot;Lomberi!&quot;.)</source>
        <translation>Kattints annak a feladatnak a sorszámára, amelyikkel dolgozni szeretnél. (Mindegyik a „Lomberi!” D részének egy feladata.)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciók</translation>
    </message>
    <message>
        <source>Res&amp;ults</source>
        <translation>&amp;Eredmények</translation>
    </message>
    <message>
        <source>Text si&amp;ze</source>
        <translation>&amp;Betűméret</translation>
    </message>
    <message>
        <source>&amp;Colours</source>
        <translation>&amp;Színek</translation>
    </message>
    <message>
        <source>Mistakes due: %1</source>
        <translation>Esedékes hibák: %1</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Sorry, it&apos;s wrong. Try again. Pay attention to the spelling too.</source>
        <translation>Sajnos nem jó. Próbáld újra! Figyelj a helyesírásra is!</translation>
    </message>
    <message>
        <source>Attention to capital letters!</source>
        <translation>Figyelj a nagybetűkre!</translation>
    </message>
    <message>
        <source>This exercise has been accomplished. If you want to restart it, click on the &quot;Restart&quot; button.</source>
        <translation>Kész vagy ezzel a feladattal. Ha újra szeretnéd kezdeni, kattints az „Újra” gombra.</translation>
    </message>
    <message>
        <source>Do not forget to use a full stop at the end of the sentence.</source>
        <translation>Ne felejtsd el a pontot a mondat végén!</translation>
    </message>
    <message>
        <source>The correct solution is: </source>
        <translation>A helyes megoldás: </translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>Started</source>
        <translation>Kezdés</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Befejezés</translation>
    </message>
    <message>
        <source>Seconds taken</source>
        <translation>Másodpercek</translation>
    </message>
    <message>
        <source>Missed items</source>
        <translation>Elhibázott tételek</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plusz</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normál</translation>
    </message>
    <message>
        <source>mistakes</source>
        <translation>hibák gyakorlása</translation>
    </message>
    <message>
        <source>whole run</source>
        <translation>teljes kör</translation>
    </message>
    <message>
        <source>%1: right %2</source>
        <translation>%1 – helyes: %2</translation>
    </message>
    <message>
        <source>typed %1</source>
        <translation>beírtad: %1</translation>
    </message>
    <message>
        <source>Solution shown</source>
        <translation>Megoldás megmutatva</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Időpont</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Feladat</translation>
    </message>
    <message>
        <source>Variant</source>
        <translation>Változat</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Fajta</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Tételek</translation>
    </message>
    <message>
        <source>Wrong tries</source>
        <translation>Hibás próbálkozások</translation>
    </message>
    <message>
        <source>Solutions shown</source>
        <translation>Megmutatott megoldások</translation>
    </message>
    <message>
        <source>Time taken</source>
        <translation>Időtartam</translation>
    </message>
    <message>
        <source>Save &amp;only the selected runs</source>
        <translation>&amp;Csak a kiválasztott körök mentése</translation>
    </message>
    <message>
        <source>&amp;Save as...</source>
        <translation>Mentés má&amp;sként...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Másolás</translation>
    </message>
    <message>
        <source>&amp;Forget all results</source>
        <translation>Minden eredmény &amp;törlése</translation>
    </message>
    <message>
        <source>Kvatoli 04: results</source>
        <translation>Kvatoli 04: eredmények</translation>
    </message>
    <message>
        <source>Puts the selected runs on the clipboard, tab-separated, for a spreadsheet</source>
        <translation>A kiválasztott köröket tabulátorral elválasztva a vágólapra teszi, táblázatkezelőhöz</translation>
    </message>
    <message>
        <source>Writes the runs into a CSV file for a spreadsheet</source>
        <translation>A köröket CSV-fájlba írja táblázatkezelőhöz</translation>
    </message>
    <message>
        <source>Empties the list of runs and the mistakes waiting in every exercise</source>
        <translation>Kiüríti a körök listáját és minden feladat várakozó hibáit</translation>
    </message>
    <message>
        <source>&amp;Runs, the newest first:</source>
        <translation>&amp;Körök, a legújabb felül:</translation>
    </message>
    <message>
        <source>&amp;Missed items of the selected run:</source>
        <translation>A kiválasztott kör &amp;hibái:</translation>
    </message>
    <message>
        <source>%1: last done %2</source>
        <translation>%1: utoljára %2</translation>
    </message>
    <message>
        <source>no whole run kept</source>
        <translation>nincs megőrzött teljes kör</translation>
    </message>
    <message>
        <source>No finished runs yet.</source>
        <translation>Még nincs befejezett kör.</translation>
    </message>
    <message>
        <source>Save the results</source>
        <translation>Eredmények mentése</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-fájlok (*.csv)</translation>
    </message>
    <message>
        <source>The results could not be saved in %1: %2</source>
        <translation>Nem sikerült menteni az eredményeket ebbe a fájlba: %1 (%2)</translation>
    </message>
    <message>
        <source>Runs saved: %1, in %2.</source>
        <translation>Mentett körök: %1, ide: %2.</translation>
    </message>
    <message>
        <source>Runs copied: %1.</source>
        <translation>Másolt körök: %1.</translation>
    </message>
    <message>
        <source>Forget all results? Every run in the list and the mistakes waiting in every exercise will be gone for good.</source>
        <translation>Biztosan törlöd az összes eredményt? A lista minden köre és minden feladat várakozó hibái végleg elvesznek.</translation>
    </message>
    <message>
        <source>All results forgotten.</source>
        <translation>Minden eredmény törölve.</translation>
    </message>
    <message>
        <source>shown</source>
        <translation>megmutatva</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Helyes válasz</translation>
    </message>
    <message>
        <source>What you typed</source>
        <translation>Amit beírtál</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Megoldás</translation>
    </message>
    <message>
        <source>Right first time</source>
        <translation>Elsőre helyes</translation>
    </message>
    <message>
        <source>last whole run %1 of %2 right first time</source>
        <translation>utolsó teljes kör: %2 tételből %1 elsőre helyes</translation>
    </message>
    <message>
        <source>exercise %1</source>
        <translation>feladat: %1</translation>
    </message>
    <message>
        <source>variant %1</source>
        <translation>változat: %1</translation>
    </message>
    <message>
        <source>items %1</source>
        <translation>%1 tétel</translation>
    </message>
    <message>
        <source>right first time %1</source>
        <translation>elsőre helyes: %1</translation>
    </message>
    <message>
        <source>wrong tries %1</source>
        <translation>hibás próbálkozás: %1</translation>
    </message>
    <message>
        <source>solutions shown %1</source>
        <translation>megmutatott megoldás: %1</translation>
    </message>
    <message>
        <source>time taken %1</source>
        <translation>időtartam: %1</translation>
    </message>
    <message>
        <source>No run is selected.</source>
        <translation>Nincs kijelölt kör.</translation>
    </message>
    <message>
        <source>question %1</source>
        <translation>kérdés: %1</translation>
    </message>
    <message>
        <source>right answer %1</source>
        <translation>helyes válasz: %1</translation>
    </message>
    <message>
        <source>nothing typed</source>
        <translation>nem írtál be semmit</translation>
    </message>
    <message>
        <source>Open the folder of a class&apos;s results</source>
        <translation>Egy osztály eredményeit tartalmazó mappa megnyitása</translation>
    </message>
    <message>
        <source>C&amp;lass...</source>
        <translation>&amp;Osztály...</translation>
    </message>
    <message>
        <source>For a teacher: opens a folder of the learners&apos; saved results and shows, per exercise, their median score and the items most of them missed</source>
        <translation>Tanároknak: megnyit egy mappát a tanulók mentett eredményeivel, és feladatonként megmutatja az eredményeik mediánját és azokat a tételeket, amelyeket a legtöbben elhibáztak</translation>
    </message>
    <message>
        <source>Rules of the missed items</source>
        <translation>Az elhibázott tételek szabályai</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Haladás</translation>
    </message>
    <message>
        <source>Select a run to see the progress of its exercise.</source>
        <translation>Válassz ki egy kört: itt látod, hogyan haladsz abban a feladatban.</translation>
    </message>
    <message>
        <source>No whole run yet.</source>
        <translation>Még nincs teljes kör.</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Right first time in whole runs of %1</source>
        <translation>%1: elsőre helyes a teljes körökben</translation>
    </message>
    <message>
        <source>learnt %1, waiting %2</source>
        <translation>megtanult: %1, várakozó: %2</translation>
    </message>
    <message>
        <source>%1: no whole run yet</source>
        <translation>%1: még nincs teljes kör</translation>
    </message>
    <message>
        <source>%1: 1 whole run, on %2</source>
        <translation>%1: 1 teljes kör (%2)</translation>
    </message>
    <message>
        <source>%1: %2 whole runs since %3</source>
        <translation>%1: %2 teljes kör %3 óta</translation>
    </message>
    <message>
        <source>right first time from %1 to %2</source>
        <translation>elsőre helyes: %1-ról %2-ra</translation>
    </message>
    <message>
        <source>items due today %1, due later %2, learnt %3</source>
        <translation>ma esedékes: %1, később esedékes: %2, megtanult: %3</translation>
    </message>
    <message>
        <source>rule: %1</source>
        <translation>szabály: %1</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Szabály</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 vagy %2</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <translation>%1, nincs bekapcsolva</translation>
    </message>
    <message>
        <source>No rows.</source>
        <translation>Nincs sor.</translation>
    </message>
    <message>
        <source>First row.</source>
        <translation>Első sor.</translation>
    </message>
    <message>
        <source>Last row.</source>
        <translation>Utolsó sor.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Read aloud needs the speech service speech-dispatcher with a Hungarian voice: install the Debian packages speech-dispatcher and speech-dispatcher-espeak-ng.</source>
        <translation>A felolvasáshoz a speech-dispatcher beszédszolgáltatás kell egy magyar hanggal: telepítsd a speech-dispatcher és a speech-dispatcher-espeak-ng Debian-csomagot.</translation>
    </message>
    <message>
        <source>No Hungarian voice was found: install the Debian package speech-dispatcher-espeak-ng.</source>
        <translation>A program nem talált magyar hangot: telepítsd a speech-dispatcher-espeak-ng Debian-csomagot.</translation>
    </message>
    <message>
        <source>The speech service did not answer: check that the Debian packages speech-dispatcher and speech-dispatcher-espeak-ng are installed, then start the program again.</source>
        <translation>A beszédszolgáltatás nem válaszolt: ellenőrizd, hogy a speech-dispatcher és a speech-dispatcher-espeak-ng Debian-csomag telepítve van-e, aztán indítsd újra a programot.</translation>
    </message>
    <message>
        <source>The speech service stopped answering (it may have no sound output); Read aloud is off until the program starts again.</source>
        <translation>A beszédszolgáltatás nem válaszol többé (lehet, hogy nincs hangkimenete); a felolvasás kikapcsolva marad, amíg a program újra nem indul.</translation>
    </message>
    <message>
        <source>The speech service speech-dispatcher could not be started: check that the Debian packages speech-dispatcher and speech-dispatcher-espeak-ng are installed and that its settings let programs start it, then start the program again.</source>
        <translation>A speech-dispatcher beszédszolgáltatást nem sikerült elindítani: nézd meg, telepítve van-e a speech-dispatcher és a speech-dispatcher-espeak-ng Debian-csomag, és a beállításai engedik-e, hogy programok elindítsák, aztán indítsd újra a programot.</translation>
    </message>
</context>
<context>
    <name>TextSize</name>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>&amp;Larger</source>
        <translation>&amp;Nagyobb</translation>
    </message>
    <message>
        <source>&amp;Smaller</source>
        <translation>&amp;Kisebb</translation>
    </message>
    <message>
        <source>Too large for this screen</source>
        <translation>Túl nagy ehhez a képernyőhöz</translation>
    </message>
    <message>
        <source>Shown at %1: the largest size that fits this screen</source>
        <translation>Megjelenítve: %1, a legnagyobb méret, amely elfér ezen a képernyőn</translation>
    </message>
</context>
</TS>
