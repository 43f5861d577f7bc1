<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutWindow</name>
    <message>
        <source>  About Kvatoli!</source>
        <translation>  Über Kvatoli!</translation>
    </message>
    <message>
        <source>(Magyar mint idegen nyelv     Hungarian as a foreign language)</source>
        <translation>(Magyar mint idegen nyelv     Ungarisch als Fremdsprache)</translation>
    </message>
    <message>
        <source>On the basis of the book: Lomberi!  </source>
        <translation>Nach dem Buch: Lomberi!</translation>
    </message>
    <message>
        <source>Programmed by the
Kvatoli team</source>
        <translation>Programmiert vom
Kvatoli-Team</translation>
    </message>
    <message>
        <source>For more information click here:</source>
        <translation>Mehr Informationen hier:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Emblem</source>
        <translation>Emblem</translation>
    </message>
    <message>
        <source>A shimmering mosaic between two lines of red lettering</source>
        <translation>Ein schimmerndes Mosaik zwischen zwei Zeilen roter Schrift</translation>
    </message>
    <message>
        <source>More about the program</source>
        <translation>Mehr über das Programm</translation>
    </message>
    <message>
        <source>A notepad: shows the long About message</source>
        <translation>Ein Notizblock: zeigt den ausführlichen Infotext</translation>
    </message>
    <message>
        <source>Emblem, frame 1</source>
        <translation>Emblem, Bild 1</translation>
    </message>
    <message>
        <source>Emblem, frame 2</source>
        <translation>Emblem, Bild 2</translation>
    </message>
    <message>
        <source>Emblem, frame 3</source>
        <translation>Emblem, Bild 3</translation>
    </message>
    <message>
        <source>About Kvatoli!</source>
        <translation>Über Kvatoli!</translation>
    </message>
    <message>
        <source>     This program is the first (trial) version of a component of a complex multimedia software package which is being developed at the moment on the basis of its authors&apos; book: Lomberi! (a textbook of Hungarian for foreigners, edited by its publisher).</source>
        <translation>     Dieses Programm ist die erste (Test-)Version eines Teils eines umfassenden Multimedia-Softwarepakets, das zurzeit auf der Grundlage des Buchs seiner Autoren entsteht: Lomberi! (ein Lehrbuch des Ungarischen für Ausländer, herausgegeben von seinem Verlag).</translation>
    </message>
    <message>
        <source>     If you have any remark or suggestion, or you just want to let us know you are using the program, please contact me:  </source>
        <translation>     Wenn Sie eine Anmerkung oder einen Vorschlag haben oder uns einfach wissen lassen möchten, dass Sie das Programm benutzen, schreiben Sie mir:  </translation>
    </message>
    <message>
        <source>This program was made by the Kvatoli 04 developers. It is free software: you may copy it, pass it on and change it under the terms of the GNU General Public License, version 3 or any later version (GPL-3.0-or-later); it comes with no warranty. The same holds for its pictures, which were drawn for it. The exercise texts are those of lesson 4 of the book Lomberi!, whose authors and publisher keep their rights in them: they may be copied and passed on with the program, unchanged and free of charge, for non-commercial teaching and learning.</source>
        <translation>Dieses Programm wurde von den Entwicklern von Kvatoli 04 erstellt. Es ist freie Software: Sie dürfen es nach den Bedingungen der GNU General Public License, Version 3 oder einer späteren Version (GPL-3.0-or-later), kopieren, weitergeben und ändern; es wird ohne jede Gewährleistung bereitgestellt. Dasselbe gilt für seine Bilder, die für das Programm gezeichnet wurden. Die Übungstexte sind die der Lektion 4 des Buchs Lomberi!; seine Autoren und sein Verlag behalten ihre Rechte daran: Die Texte dürfen mit dem Programm unverändert und kostenlos für nichtkommerzielles Lehren und Lernen kopiert und weitergegeben werden.</translation>
    </message>
    <message>
        <source>This copy has no address: please write to the place where you got the program.</source>
        <translation>Diese Kopie nennt keine Adresse: Bitte schreiben Sie an die Stelle, von der Sie das Programm haben.</translation>
    </message>
    <message>
        <source>Alt+M shows more about the program.</source>
        <translation>Alt+M zeigt mehr über das Programm.</translation>
    </message>
</context>
<context>
    <name>ClassWindow</name>
    <message>
        <source>Learners</source>
        <translation>Lernende</translation>
    </message>
    <message>
        <source>Median right first time (%)</source>
        <translation>Median auf Anhieb richtig (%)</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Learners who missed it</source>
        <translation>Lernende mit Fehler</translation>
    </message>
    <message>
        <source>Typed most often</source>
        <translation>Am häufigsten getippt</translation>
    </message>
    <message>
        <source>Learners who typed it</source>
        <translation>Lernende, die es tippten</translation>
    </message>
    <message>
        <source>Who missed it</source>
        <translation>Wer es falsch hatte</translation>
    </message>
    <message>
        <source>Export the class summary</source>
        <translation>Zusammenfassung der Klasse exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The summary could not be saved in %1: %2</source>
        <translation>Die Zusammenfassung konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Summary exported to %1.</source>
        <translation>Zusammenfassung exportiert nach %1.</translation>
    </message>
    <message>
        <source>Open the folder of a class&apos;s results</source>
        <translation>Ordner mit den Ergebnissen einer Klasse öffnen</translation>
    </message>
    <message>
        <source>Median right first time</source>
        <translation>Median auf Anhieb richtig</translation>
    </message>
    <message>
        <source>learners %1</source>
        <translation>Lernende: %1</translation>
    </message>
    <message>
        <source>median right first time %1</source>
        <translation>Median auf Anhieb richtig: %1</translation>
    </message>
    <message>
        <source>Missed by</source>
        <translation>Falsch bei</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>typed most often %1, by %2</source>
        <translation>am häufigsten getippt: %1, von %2</translation>
    </message>
    <message>
        <source>no wrong answer typed</source>
        <translation>keine falsche Antwort getippt</translation>
    </message>
    <message>
        <source>missed by %1 learners</source>
        <translation>falsch bei %1 Lernenden</translation>
    </message>
    <message>
        <source>who missed it: %1</source>
        <translation>falsch bei: %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Read in part: damaged lines left out: %1.</source>
        <translation>Teilweise gelesen: beschädigte Zeilen ausgelassen: %1.</translation>
    </message>
    <message>
        <source>Skipped: it could not be read (%1).</source>
        <translation>Übersprungen: Die Datei konnte nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>Skipped: the file is empty.</source>
        <translation>Übersprungen: Die Datei ist leer.</translation>
    </message>
    <message>
        <source>Skipped: larger than %1 MB, which no learner&apos;s file is.</source>
        <translation>Übersprungen: größer als %1 MB, so groß ist keine Datei von Lernenden.</translation>
    </message>
    <message>
        <source>Skipped: not text, so not a file of results.</source>
        <translation>Übersprungen: kein Text, also keine Datei mit Ergebnissen.</translation>
    </message>
    <message>
        <source>Skipped: not a file of this program: neither results saved by Results nor a history.</source>
        <translation>Übersprungen: keine Datei dieses Programms, weder mit „Ergebnisse“ gespeicherte Ergebnisse noch ein Verlauf.</translation>
    </message>
    <message>
        <source>Skipped: its first line is longer than %1 KB, so it is not a file of this program.</source>
        <translation>Übersprungen: Die erste Zeile ist länger als %1 KB, also ist es keine Datei dieses Programms.</translation>
    </message>
    <message>
        <source>Skipped: a class summary, not one learner&apos;s results.</source>
        <translation>Übersprungen: eine Zusammenfassung einer Klasse, nicht die Ergebnisse eines Lernenden.</translation>
    </message>
    <message>
        <source>Skipped: written by a newer version of the program.</source>
        <translation>Übersprungen: von einer neueren Version des Programms geschrieben.</translation>
    </message>
    <message>
        <source>Skipped: saved in a language this version cannot read (%1).</source>
        <translation>Übersprungen: in einer Sprache gespeichert, die diese Version nicht lesen kann (%1).</translation>
    </message>
    <message>
        <source>Skipped: no finished run in it.</source>
        <translation>Übersprungen: Die Datei enthält keinen beendeten Durchgang.</translation>
    </message>
    <message>
        <source>Skipped: damaged; not one of its %1 lines could be read.</source>
        <translation>Übersprungen: beschädigt; keine der %1 Zeilen konnte gelesen werden.</translation>
    </message>
    <message>
        <source>The folder %1 could not be read.</source>
        <translation>Der Ordner %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The folder %1 holds no learner&apos;s file. The class view reads the CSV files that Results saves and history files (%2) in the folder itself, not in the folders inside it.</source>
        <translation>Der Ordner %1 enthält keine Datei von Lernenden. Die Klassenansicht liest die CSV-Dateien, die „Ergebnisse“ speichert, und Verlaufsdateien (%2) im Ordner selbst, nicht in den Ordnern darin.</translation>
    </message>
    <message>
        <source>Folder %1. Learners: %2, one file each, named by the file&apos;s name.</source>
        <translation>Ordner %1. Lernende: %2, je eine Datei, benannt nach dem Namen der Datei.</translation>
    </message>
    <message>
        <source>Files skipped: %1.</source>
        <translation>Übersprungene Dateien: %1.</translation>
    </message>
    <message>
        <source>Files read in part: %1.</source>
        <translation>Teilweise gelesene Dateien: %1.</translation>
    </message>
    <message>
        <source>None of them holds a whole run of an exercise.</source>
        <translation>Keine davon enthält einen ganzen Durchgang einer Übung.</translation>
    </message>
    <message>
        <source>E&amp;xport summary...</source>
        <translation>Zusammenfassung &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Open another folder...</source>
        <translation>Anderen &amp;Ordner öffnen...</translation>
    </message>
    <message>
        <source>Kvatoli 04: class</source>
        <translation>Kvatoli 04: Klasse</translation>
    </message>
    <message>
        <source>Writes the summary of every exercise and its missed items into a CSV file for a spreadsheet</source>
        <translation>Schreibt die Zusammenfassung jeder Übung und ihre falsch beantworteten Aufgaben in eine CSV-Datei für eine Tabellenkalkulation</translation>
    </message>
    <message>
        <source>Reads the learners&apos; files of another folder</source>
        <translation>Liest die Dateien der Lernenden aus einem anderen Ordner</translation>
    </message>
    <message>
        <source>&amp;Exercises, each learner&apos;s last whole run:</source>
        <translation>Ü&amp;bungen, der letzte ganze Durchgang jedes Lernenden:</translation>
    </message>
    <message>
        <source>Items &amp;missed in the selected exercise, the most learners first:</source>
        <translation>&amp;Falsch beantwortete Aufgaben der ausgewählten Übung, die häufigsten zuerst:</translation>
    </message>
    <message>
        <source>Files &amp;skipped, whole or in part:</source>
        <translation>Ganz oder teilweise übersprungene &amp;Dateien:</translation>
    </message>
    <message>
        <source>No learner&apos;s whole run to sum up.</source>
        <translation>Kein ganzer Durchgang eines Lernenden zum Zusammenfassen.</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>&amp;Follow the desktop</source>
        <translation>&amp;Wie der Desktop</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Hell</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Dunkel</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>Hoher &amp;Kontrast</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version and exit.</source>
        <translation>Namen und Version des Programms zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the program in LANGUAGE (%1) instead of the desktop&apos;s language.</source>
        <translation>Das Programm in der Sprache LANGUAGE (%1) zeigen statt in der Sprache des Desktops.</translation>
    </message>
    <message>
        <source>Window system to use: xcb (X11), wayland, or offscreen (no display).</source>
        <translation>Fenstersystem: xcb (X11), wayland oder offscreen (ohne Anzeige).</translation>
    </message>
    <message>
        <source>X display to show the windows on (xcb).</source>
        <translation>X-Anzeige, auf der die Fenster erscheinen (xcb).</translation>
    </message>
    <message>
        <source>Widget style to draw with: Fusion or Windows.</source>
        <translation>Stil der Bedienelemente: Fusion oder Windows.</translation>
    </message>
    <message>
        <source>try &apos;%1 --help&apos;.</source>
        <translation>siehe „%1 --help“.</translation>
    </message>
    <message>
        <source>no language &apos;%1&apos; (there are: %2)</source>
        <translation>keine Sprache „%1“ (vorhanden: %2)</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>Option „%1“ braucht einen Wert</translation>
    </message>
    <message>
        <source>no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation>keine grafische Anzeige gefunden (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt)</translation>
    </message>
    <message>
        <source>start it from a desktop session.</source>
        <translation>starten Sie das Programm in einer Desktop-Sitzung.</translation>
    </message>
    <message>
        <source>Eight exercises of lesson 4 of a Hungarian course, for learners of Hungarian: the suffixes -ba/-be and -ra/-re, the accusative of nouns, numerals and adjectives, sentences about pictures and two gap texts.</source>
        <translation>Acht Übungen der Lektion 4 eines Ungarischkurses, für Lernende des Ungarischen: die Endungen -ba/-be und -ra/-re, der Akkusativ von Nomen, Zahlwörtern und Adjektiven, Sätze zu Bildern und zwei Lückentexte.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Qt options:</source>
        <translation>Qt-Optionen:</translation>
    </message>
    <message>
        <source>Start with Read aloud on: confirmed Hungarian answers are spoken.</source>
        <translation>Mit eingeschaltetem Vorlesen starten: bestätigte ungarische Antworten werden gesprochen.</translation>
    </message>
    <message>
        <source>Show every window at PERCENT of its size (%1), for this start.</source>
        <translation>Jedes Fenster für diesen Start mit PERCENT Prozent seiner Größe zeigen (%1).</translation>
    </message>
    <message>
        <source>Show the program in COLOURS (%1) instead of the desktop&apos;s, for this start.</source>
        <translation>Das Programm für diesen Start in den Farben COLOURS (%1) zeigen statt in denen des Desktops.</translation>
    </message>
    <message>
        <source>no colours &apos;%1&apos; (there are: %2)</source>
        <translation>keine Farben „%1“ (vorhanden: %2)</translation>
    </message>
    <message>
        <source>no text size &apos;%1&apos; (there are: %2)</source>
        <translation>keine Textgröße „%1“ (vorhanden: %2)</translation>
    </message>
    <message>
        <source>For a teacher: open the class view of the learners&apos; files in FOLDER (the CSV files that Results saves, and history files) instead of the exercises.</source>
        <translation>Für Lehrkräfte: statt der Übungen die Klassenansicht der Dateien der Lernenden in FOLDER öffnen (die CSV-Dateien, die „Ergebnisse“ speichert, und Verlaufsdateien).</translation>
    </message>
    <message>
        <source>no folder &apos;%1&apos;</source>
        <translation>kein Ordner „%1“</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder</source>
        <translation>„%1“ ist kein Ordner</translation>
    </message>
    <message>
        <source>give the folder that holds the learners&apos; files.</source>
        <translation>geben Sie den Ordner mit den Dateien der Lernenden an.</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>d MMMM</source>
        <comment>a day and its month, as QDate formats: 3 December</comment>
        <translation>d. MMMM</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <comment>a day, month and year, as QDate formats: 3 December 2026</comment>
        <translation>d. MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>The word to complete; change its end where the answer needs it</source>
        <translation>Das Wort zum Ergänzen; ändern Sie sein Ende, wo die Antwort es verlangt</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>The ending; Enter checks the answer</source>
        <translation>Die Endung; die Eingabetaste prüft die Antwort</translation>
    </message>
    <message>
        <source>Correct answers</source>
        <translation>Richtige Antworten</translation>
    </message>
    <message>
        <source>Answer, ending %1</source>
        <translation>Antwort, Endung %1</translation>
    </message>
    <message>
        <source>Word to complete: %1</source>
        <translation>Wort zum Ergänzen: %1</translation>
    </message>
    <message>
        <source>Right: %1.</source>
        <translation>Richtig: %1.</translation>
    </message>
    <message>
        <source>0 of %1 answered correctly.</source>
        <translation>0 von %1 richtig beantwortet.</translation>
    </message>
    <message>
        <source>%1 of %2 answered correctly: %3.</source>
        <translation>%1 von %2 richtig beantwortet: %3.</translation>
    </message>
    <message>
        <source>Extended variant: %1 words; press %2.</source>
        <translation>Erweiterte Fassung: %1 Wörter; drücken Sie %2.</translation>
    </message>
</context>
<context>
    <name>Exercise1a</name>
    <message>
        <source> If you want to practise with an extended variant  of this exercise, click on the &quot;Plus&quot; button:</source>
        <translation>Für eine erweiterte Fassung dieser Übung klicken Sie auf „Plus“:</translation>
    </message>
    <message>
        <source>It&apos;s wrong. Try again.</source>
        <translation>Falsch. Versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>The exercise has been accomplished. If you want to restart it, click the &quot;Restart&quot; button.</source>
        <translation>Sie haben die Übung geschafft. Wenn Sie sie noch einmal machen möchten, klicken Sie auf „Neustart“.</translation>
    </message>
    <message>
        <source>1/a.   Put in the right endings:</source>
        <translation>1/a.   Endungen ergänzen:</translation>
    </message>
</context>
<context>
    <name>Exercise1b</name>
    <message>
        <source> If you want to practise with an extended variant  of this exercise, click the &quot;Plus&quot; button:</source>
        <translation>Für eine erweiterte Fassung dieser Übung klicken Sie auf „Plus“:</translation>
    </message>
    <message>
        <source>1/b.   Put in the right endings:</source>
        <translation>1/b.   Endungen ergänzen:</translation>
    </message>
</context>
<context>
    <name>Exercise2a</name>
    <message>
        <source> If you want to practise with an extended variant  of this exercise, click on the &quot;Plus&quot; button:</source>
        <translation>Für eine erweiterte Fassung dieser Übung klicken Sie auf „Plus“:</translation>
    </message>
    <message>
        <source>2/a.   Put in the right endings:</source>
        <translation>2/a.   Endungen ergänzen:</translation>
    </message>
</context>
<context>
    <name>Exercise2b</name>
    <message>
        <source> If you want to practise with an extended variant  of this exercise, click on the &quot;Plus&quot; button:</source>
        <translation>Für eine erweiterte Fassung dieser Übung klicken Sie auf „Plus“:</translation>
    </message>
    <message>
        <source>2/b. Put in the right endings:</source>
        <translation>2/b. Endungen ergänzen:</translation>
    </message>
</context>
<context>
    <name>Exercise2c</name>
    <message>
        <source> If you want to practise with an extended variant  of this exercise, click the &quot;Plus&quot; button:</source>
        <translation>Für eine erweiterte Fassung dieser Übung klicken Sie auf „Plus“:</translation>
    </message>
    <message>
        <source>2/c. Put in the right endings:</source>
        <translation>2/c. Endungen ergänzen:</translation>
    </message>
</context>
<context>
    <name>Exercise3</name>
    <message>
        <source>A bank with the word BANK above its open door. A woman with a handbag and the badge K walks along a red arrow through the door into the bank.</source>
        <translation>Eine Bank mit dem Wort BANK über der offenen Tür. Eine Frau mit Handtasche und dem Schild K geht einem roten Pfeil nach durch die Tür in die Bank.</translation>
    </message>
    <message>
        <source>A car seen from the front left. A person with the badge P sits at the steering wheel.</source>
        <translation>Ein Auto, von vorn links gesehen. Eine Person mit dem Schild P sitzt am Steuer.</translation>
    </message>
    <message>
        <source>Inside a library, with the word KÖNYVTÁR in the corner, shelves of books and a desk lamp. A person with the badge J sits at a table reading an open book.</source>
        <translation>In einer Bibliothek, mit dem Wort KÖNYVTÁR in der Ecke, Bücherregalen und einer Schreibtischlampe. Eine Person mit dem Schild J sitzt am Tisch und liest ein offenes Buch.</translation>
    </message>
    <message>
        <source>A post office with the word POSTA above its open door. A man with the badge J and a letter in his hand hurries along a red arrow towards the door.</source>
        <translation>Eine Post mit dem Wort POSTA über der offenen Tür. Ein Mann mit dem Schild J und einem Brief in der Hand eilt einem roten Pfeil nach zur Tür.</translation>
    </message>
    <message>
        <source>A square with trees, benches and houses, and a signpost with the word TÉR. A man with the badge S stands in the middle holding a bunch of flowers.</source>
        <translation>Ein Platz mit Bäumen, Bänken und Häusern und einem Wegweiser mit dem Wort TÉR. Ein Mann mit dem Schild S steht in der Mitte und hält einen Blumenstrauß.</translation>
    </message>
    <message>
        <source>A room with a curtained window, a wardrobe and a cabinet with a set on it. A person leans back in a rocking chair.</source>
        <translation>Ein Zimmer mit Vorhängen am Fenster, einem Schrank und einer Kommode mit einem Fernseher darauf. Eine Person lehnt sich in einem Schaukelstuhl zurück.</translation>
    </message>
    <message>
        <source>You have reached the end of the exercice. If you want to restart it (with variable persons) click the &quot;Restart&quot; button.</source>
        <translation>Sie sind am Ende der Übung. Wenn Sie noch einmal beginnen möchten (mit anderen Personen), klicken Sie auf „Neustart“.</translation>
    </message>
    <message>
        <source>No picture yet.</source>
        <translation>Noch kein Bild.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>The sentence about the picture, for the person beside it</source>
        <translation>Der Satz zum Bild, mit der Person daneben</translation>
    </message>
    <message>
        <source>%1 Person: %2</source>
        <translation>%1 Person: %2</translation>
    </message>
    <message>
        <source>The main words to use in the sentence are:</source>
        <translation>Diese Wörter brauchen Sie im Satz:</translation>
    </message>
    <message>
        <source>3.   Make sentences according to the pictures:</source>
        <translation>3.   Sätze zu den Bildern bilden:</translation>
    </message>
    <message>
        <source>Person: %1. Picture: %2</source>
        <translation>Person: %1. Bild: %2</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Richtig.</translation>
    </message>
    <message>
        <source>No right answers yet in this run.</source>
        <translation>In diesem Durchgang noch keine richtige Antwort.</translation>
    </message>
    <message>
        <source>1 right answer in this run.</source>
        <translation>1 richtige Antwort in diesem Durchgang.</translation>
    </message>
    <message>
        <source>%1 right answers in this run.</source>
        <translation>%1 richtige Antworten in diesem Durchgang.</translation>
    </message>
</context>
<context>
    <name>Exercise4</name>
    <message>
        <source>Unused box</source>
        <translation>Unbenutztes Feld</translation>
    </message>
    <message>
        <source>Nothing reads what is typed here</source>
        <translation>Was hier steht, liest das Programm nicht</translation>
    </message>
    <message>
        <source>4. Fill in the gaps:</source>
        <translation>4. Lücken ausfüllen:</translation>
    </message>
</context>
<context>
    <name>Exercise5</name>
    <message>
        <source>5. Fill in the gaps:</source>
        <translation>5. Lücken ausfüllen:</translation>
    </message>
</context>
<context>
    <name>ExerciseWindow</name>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Neustart</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>On&amp;Top</source>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;How to...</source>
        <translation>&amp;Anleitung...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>This exercise</source>
        <translation>Diese Übung</translation>
    </message>
    <message>
        <source>Opens exercise %1</source>
        <translation>Öffnet Übung %1</translation>
    </message>
    <message>
        <source>Starts the exercise</source>
        <translation>Startet die Übung</translation>
    </message>
    <message>
        <source>Checks the answer</source>
        <translation>Prüft die Antwort</translation>
    </message>
    <message>
        <source>Back to the main menu</source>
        <translation>Zurück zum Hauptmenü</translation>
    </message>
    <message>
        <source>Shows the solution</source>
        <translation>Zeigt die Lösung an</translation>
    </message>
    <message>
        <source>Shows or hides the keys for the Hungarian letters</source>
        <translation>Zeigt oder verbirgt die Tasten für die ungarischen Buchstaben</translation>
    </message>
    <message>
        <source>Sol&amp;ution</source>
        <translation>Lös&amp;ung</translation>
    </message>
    <message>
        <source>Clos&amp;e</source>
        <translation>Schli&amp;eßen</translation>
    </message>
    <message>
        <source>Go to exercise:</source>
        <translation>Zur Übung:</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Char</source>
        <translation>&amp;Zeichen</translation>
    </message>
    <message>
        <source>&amp;Assist</source>
        <translation>Hil&amp;fe</translation>
    </message>
    <message>
        <source>&amp;Plus</source>
        <translation>&amp;Plus</translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button and put your solution. Then press the &quot;Enter&quot; key. Go on.</source>
        <translation>Klicken Sie auf „Start“ und schreiben Sie Ihre Lösung. Drücken Sie dann die Eingabetaste. Machen Sie so weiter.</translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button and put your solution. Then click on the &quot;Next&quot; button or press the &quot;Enter&quot; key. Go on.</source>
        <translation>Klicken Sie auf „Start“ und schreiben Sie Ihre Lösung. Klicken Sie dann auf „Weiter“ oder drücken Sie die Eingabetaste. Machen Sie so weiter.</translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button and put your solution in any of the gaps. Then press the &quot;Enter&quot; key. Go on.</source>
        <translation>Klicken Sie auf „Start“ und schreiben Sie Ihre Lösung in eine beliebige Lücke. Drücken Sie dann die Eingabetaste. Machen Sie so weiter.</translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button and put your solution in any of the gaps. Then click on the &quot;Next&quot; button or press the &quot;Enter&quot; key. Go on.</source>
        <translation>Klicken Sie auf „Start“ und schreiben Sie Ihre Lösung in eine beliebige Lücke. Klicken Sie dann auf „Weiter“ oder drücken Sie die Eingabetaste. Machen Sie so weiter.</translation>
    </message>
    <message>
        <source>If you want to see the main words to be used in the sentence, click the picture.</source>
        <translation>Wenn Sie die wichtigsten Wörter für den Satz sehen möchten, klicken Sie auf das Bild.</translation>
    </message>
    <message>
        <source>If you want to see how to type the special Hungarian characters (á, é etc.) on an English keyboard, click the &quot;Char&quot; button. If you want that information to desappear, click again.</source>
        <translation>Wenn Sie sehen möchten, wie Sie die ungarischen Sonderzeichen (á, é usw.) auf einer englischen Tastatur tippen, klicken Sie auf „Zeichen“. Klicken Sie noch einmal, um den Hinweis wieder auszublenden.</translation>
    </message>
    <message>
        <source>&amp;Read aloud</source>
        <translation>Vo&amp;rlesen</translation>
    </message>
    <message>
        <source>&amp;Say again</source>
        <translation>Noch einmal &amp;sagen</translation>
    </message>
    <message>
        <source>Res&amp;ults</source>
        <translation>&amp;Ergebnisse</translation>
    </message>
    <message>
        <source>Switches to the extended variant over the whole word list; then press Start</source>
        <translation>Wechselt zur erweiterten Fassung mit der ganzen Wortliste; drücken Sie dann Start</translation>
    </message>
    <message>
        <source>Mistakes to practise: %1.</source>
        <translation>Fehler zum Üben: %1.</translation>
    </message>
    <message>
        <source>&amp;Practise mistakes</source>
        <translation>&amp;Fehler üben</translation>
    </message>
    <message>
        <source>Mistakes waiting to be practised: %1.</source>
        <translation>Noch zu übende Fehler: %1.</translation>
    </message>
    <message>
        <source>No mistakes are waiting to be practised.</source>
        <translation>Zurzeit gibt es keine Fehler zum Üben.</translation>
    </message>
    <message>
        <source>The keys for the Hungarian letters are hidden.</source>
        <translation>Die Tasten für die ungarischen Buchstaben sind ausgeblendet.</translation>
    </message>
    <message>
        <source>Press %1 first (%2).</source>
        <translation>Drücken Sie zuerst %1 (%2).</translation>
    </message>
    <message>
        <source>Opens exercise %1 and leaves the run in progress unfinished</source>
        <translation>Öffnet Übung %1 und bricht den laufenden Durchgang ab</translation>
    </message>
    <message>
        <source>Last run: items %1, right first time %2, wrong tries %3, solutions shown %4.</source>
        <translation>Letzter Durchgang: Aufgaben %1, auf Anhieb richtig %2, falsche Versuche %3, angezeigte Lösungen %4.</translation>
    </message>
    <message>
        <source>Last practice run: items %1, right first time %2, wrong tries %3, solutions shown %4.</source>
        <translation>Letzter Wiederholungsdurchgang: Aufgaben %1, auf Anhieb richtig %2, falsche Versuche %3, angezeigte Lösungen %4.</translation>
    </message>
    <message>
        <source>á, long a</source>
        <translation>á, langes a</translation>
    </message>
    <message>
        <source>é, long e</source>
        <translation>é, langes e</translation>
    </message>
    <message>
        <source>í, long i</source>
        <translation>í, langes i</translation>
    </message>
    <message>
        <source>ó, long o</source>
        <translation>ó, langes o</translation>
    </message>
    <message>
        <source>ö, o umlaut</source>
        <translation>ö, o-Umlaut</translation>
    </message>
    <message>
        <source>ő, long o umlaut</source>
        <translation>ő, langes ö</translation>
    </message>
    <message>
        <source>ú, long u</source>
        <translation>ú, langes u</translation>
    </message>
    <message>
        <source>ü, u umlaut</source>
        <translation>ü, u-Umlaut</translation>
    </message>
    <message>
        <source>ű, long u umlaut</source>
        <translation>ű, langes ü</translation>
    </message>
    <message>
        <source>Keys for the Hungarian letters: %1.</source>
        <translation>Tasten für die ungarischen Buchstaben: %1.</translation>
    </message>
    <message>
        <source>E&amp;xplain mistakes</source>
        <translation>Fehler er&amp;klären</translation>
    </message>
    <message>
        <source>Text si&amp;ze</source>
        <translation>&amp;Textgröße</translation>
    </message>
    <message>
        <source>&amp;Colours</source>
        <translation>Far&amp;ben</translation>
    </message>
    <message>
        <source>No mistakes are due now.</source>
        <translation>Zurzeit sind keine Fehler fällig.</translation>
    </message>
    <message>
        <source>Next due on %1: %2.</source>
        <translation>Als Nächstes fällig am %1: %2.</translation>
    </message>
</context>
<context>
    <name>GapTextWindow</name>
    <message>
        <source>Gap %1 of %2</source>
        <translation>Lücke %1 von %2</translation>
    </message>
    <message>
        <source>After: %1</source>
        <translation>Nach: %1</translation>
    </message>
    <message>
        <source>Word before gap %1</source>
        <translation>Wort vor Lücke %1</translation>
    </message>
    <message>
        <source>Change its end where the answer needs it</source>
        <translation>Ändern Sie sein Ende, wo die Antwort es verlangt</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>Lücke</translation>
    </message>
    <message>
        <source>%1 of %2 gaps closed.</source>
        <translation>%1 von %2 Lücken ausgefüllt.</translation>
    </message>
    <message>
        <source>Closed: %1.</source>
        <translation>Ausgefüllt: %1.</translation>
    </message>
    <message>
        <source>Right, gap %1 closed.</source>
        <translation>Richtig, Lücke %1 ausgefüllt.</translation>
    </message>
    <message>
        <source>Closed: %1</source>
        <translation>Ausgefüllt: %1</translation>
    </message>
    <message>
        <source>gap %1</source>
        <translation>Lücke %1</translation>
    </message>
    <message>
        <source>Gap %1 is open again.</source>
        <translation>Lücke %1 ist wieder offen.</translation>
    </message>
</context>
<context>
    <name>Grammar</name>
    <message>
        <source>Vowel harmony</source>
        <translation>Vokalharmonie</translation>
    </message>
    <message>
        <source>Final a or e becomes long</source>
        <translation>a oder e am Wortende wird lang</translation>
    </message>
    <message>
        <source>-t after a vowel</source>
        <translation>-t nach einem Vokal</translation>
    </message>
    <message>
        <source>-t after j, l, ly, n, ny, r, s, sz, z, zs</source>
        <translation>-t nach j, l, ly, n, ny, r, s, sz, z, zs</translation>
    </message>
    <message>
        <source>Linking vowel o, e or ö</source>
        <translation>Bindevokal o, e oder ö</translation>
    </message>
    <message>
        <source>Linking vowel, learnt with the word</source>
        <translation>Bindevokal, zusammen mit dem Wort zu lernen</translation>
    </message>
    <message>
        <source>-at or -et, learnt with the word</source>
        <translation>-at oder -et, zusammen mit dem Wort zu lernen</translation>
    </message>
    <message>
        <source>Stem change, learnt with the word</source>
        <translation>Stammänderung, zusammen mit dem Wort zu lernen</translation>
    </message>
    <message>
        <source>Tens in -van and -ven</source>
        <translation>Zehner auf -van und -ven</translation>
    </message>
    <message>
        <source>Adjectives in -s</source>
        <translation>Adjektive auf -s</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 ends in %2, yet it takes %3: learn it with the word.</source>
        <translation>%1 endet auf %2, bekommt aber %3 – das lernt man zusammen mit dem Wort.</translation>
    </message>
    <message>
        <source>%1 takes %2, not %3: learn it with the word.</source>
        <translation>%1 bekommt %2, nicht %3 – das lernt man zusammen mit dem Wort.</translation>
    </message>
    <message>
        <source>%1 takes %2: learn it with the word.</source>
        <translation>%1 bekommt %2 – das lernt man zusammen mit dem Wort.</translation>
    </message>
    <message>
        <source>%1 drops the %2 of its last syllable and takes %3: learn this form with the word.</source>
        <translation>Im Wort %1 fällt das %2 der letzten Silbe weg, und es bekommt %3 – diese Form lernt man zusammen mit dem Wort.</translation>
    </message>
    <message>
        <source>%1 changes its stem and takes %2: learn this form with the word.</source>
        <translation>%1 ändert seinen Stamm und bekommt %2 – diese Form lernt man zusammen mit dem Wort.</translation>
    </message>
    <message>
        <source>%1 is a compound: its last part, %2, decides.</source>
        <translation>%1 ist ein zusammengesetztes Wort: Sein letztes Glied, %2, entscheidet.</translation>
    </message>
    <message>
        <source>%1 is a foreign name, but it follows its vowels like any word.</source>
        <translation>%1 ist ein fremdsprachiger Name, richtet sich aber wie jedes Wort nach seinen Vokalen.</translation>
    </message>
    <message>
        <source>%1 takes the back form of the suffix, though it has no back vowel: learn it with the word.</source>
        <translation>%1 bekommt die dunkle Form der Endung, obwohl es keinen dunklen Vokal hat – das lernt man zusammen mit dem Wort.</translation>
    </message>
    <message>
        <source>%1 has the back vowel %2: it takes -on.</source>
        <translation>%1 hat den dunklen Vokal %2: Es bekommt -on.</translation>
    </message>
    <message>
        <source>%1 has the back vowels %2: it takes -on.</source>
        <translation>%1 hat die dunklen Vokale %2: Es bekommt -on.</translation>
    </message>
    <message>
        <source>%1 has the back vowel %2: it takes the back form of the suffix.</source>
        <translation>%1 hat den dunklen Vokal %2: Es bekommt die dunkle Form der Endung.</translation>
    </message>
    <message>
        <source>%1 has the back vowels %2: it takes the back form of the suffix.</source>
        <translation>%1 hat die dunklen Vokale %2: Es bekommt die dunkle Form der Endung.</translation>
    </message>
    <message>
        <source>%1 has no back vowel, and its last vowel is %2: it takes -en.</source>
        <translation>%1 hat keinen dunklen Vokal, und sein letzter Vokal ist %2: Es bekommt -en.</translation>
    </message>
    <message>
        <source>%1 has no back vowel: it takes the front form of the suffix.</source>
        <translation>%1 hat keinen dunklen Vokal: Es bekommt die helle Form der Endung.</translation>
    </message>
    <message>
        <source>The last vowel of %1 is %2: it takes -ön.</source>
        <translation>Der letzte Vokal von %1 ist %2: Es bekommt -ön.</translation>
    </message>
    <message>
        <source>The last vowel of %1 is %2: it takes the front form of the suffix.</source>
        <translation>Der letzte Vokal von %1 ist %2: Es bekommt die helle Form der Endung.</translation>
    </message>
    <message>
        <source>The final %1 becomes %2 before the suffix.</source>
        <translation>Das %1 am Wortende wird vor der Endung zu %2.</translation>
    </message>
    <message>
        <source>%1 has the back vowel %2: the linking vowel is o.</source>
        <translation>%1 hat den dunklen Vokal %2: Der Bindevokal ist o.</translation>
    </message>
    <message>
        <source>%1 has the back vowels %2: the linking vowel is o.</source>
        <translation>%1 hat die dunklen Vokale %2: Der Bindevokal ist o.</translation>
    </message>
    <message>
        <source>%1 has no back vowel, and its last vowel is %2: the linking vowel is e.</source>
        <translation>%1 hat keinen dunklen Vokal, und sein letzter Vokal ist %2: Der Bindevokal ist e.</translation>
    </message>
    <message>
        <source>The last vowel of %1 is %2: the linking vowel is ö.</source>
        <translation>Der letzte Vokal von %1 ist %2: Der Bindevokal ist ö.</translation>
    </message>
    <message>
        <source>%1 has the back vowel %2: the linking vowel must be a back vowel too.</source>
        <translation>%1 hat den dunklen Vokal %2: Auch der Bindevokal muss dunkel sein.</translation>
    </message>
    <message>
        <source>%1 has the back vowels %2: the linking vowel must be a back vowel too.</source>
        <translation>%1 hat die dunklen Vokale %2: Auch der Bindevokal muss dunkel sein.</translation>
    </message>
    <message>
        <source>%1 has no back vowel: the linking vowel must be a front vowel too.</source>
        <translation>%1 hat keinen dunklen Vokal: Auch der Bindevokal muss hell sein.</translation>
    </message>
    <message>
        <source>%1 ends in a vowel: -t follows it directly.</source>
        <translation>%1 endet auf einen Vokal: -t folgt direkt.</translation>
    </message>
    <message>
        <source>%1 ends in %2: after it, -t needs a linking vowel.</source>
        <translation>%1 endet auf %2: Danach braucht -t einen Bindevokal.</translation>
    </message>
    <message>
        <source>%1 ends in %2, yet it takes a linking vowel before -t: learn it with the word.</source>
        <translation>%1 endet auf %2, bekommt aber vor -t einen Bindevokal – das lernt man zusammen mit dem Wort.</translation>
    </message>
    <message>
        <source>%1 ends in %2: tens like this take %3, though they end in n.</source>
        <translation>%1 endet auf %2: Solche Zehner bekommen %3, obwohl sie auf n enden.</translation>
    </message>
    <message>
        <source>%1 is an adjective in -s with back vowels: it takes -at.</source>
        <translation>%1 ist ein Adjektiv auf -s mit dunklen Vokalen: Es bekommt -at.</translation>
    </message>
    <message>
        <source>%1 is an adjective in -s without back vowels: it takes -et.</source>
        <translation>%1 ist ein Adjektiv auf -s ohne dunkle Vokale: Es bekommt -et.</translation>
    </message>
    <message>
        <source>Pay attention to the long %1.</source>
        <translation>Achten Sie auf das lange %1.</translation>
    </message>
    <message>
        <source>Pay attention to the short %1.</source>
        <translation>Achten Sie auf das kurze %1.</translation>
    </message>
    <message>
        <source>Check the spelling of %1.</source>
        <translation>Prüfen Sie die Schreibung von %1.</translation>
    </message>
    <message>
        <source>The %1 in the word does not change that.</source>
        <translation>Der Vokal %1 im Wort ändert daran nichts.</translation>
    </message>
    <message>
        <source>The %1 in the word do not change that.</source>
        <translation>Die Vokale %1 im Wort ändern daran nichts.</translation>
    </message>
    <message>
        <source>Hova? (where to?) – into something: -ba or -be.</source>
        <translation>Hova? (wohin?) – in etwas hinein: -ba oder -be.</translation>
    </message>
    <message>
        <source>Hova? (where to?) – onto something: -ra or -re.</source>
        <translation>Hova? (wohin?) – auf etwas hinauf: -ra oder -re.</translation>
    </message>
    <message>
        <source>Hol? (where?) – inside something: -ban or -ben.</source>
        <translation>Hol? (wo?) – im Inneren von etwas: -ban oder -ben.</translation>
    </message>
    <message>
        <source>Hova? (where to?) – %1 usually takes -ra/-re, not -ba/-be, and -n for hol?: learn it with the word.</source>
        <translation>Hova? (wohin?) – %1 bekommt meist -ra/-re, nicht -ba/-be, und bei hol? -n – das lernt man zusammen mit dem Wort.</translation>
    </message>
    <message>
        <source>As a noun, a word in -s made from a number takes -t alone (ötöst kapott: he got a five); standing for a noun, as here, it may take either ending, so both forms are right.</source>
        <translation>Als Substantiv bekommt ein Wort auf -s, das von einer Zahl gebildet ist, nur -t (ötöst kapott: er hat eine Fünf bekommen); steht es wie hier für ein Substantiv, ist beides üblich, darum sind hier beide Formen richtig.</translation>
    </message>
    <message>
        <source>Keep the article: %1.</source>
        <translation>Lassen Sie den Artikel stehen: %1.</translation>
    </message>
    <message>
        <source>%1 shortens its %2 to %3 before -t and takes %4: learn this form with the word.</source>
        <translation>Im Wort %1 wird %2 vor -t zu kurzem %3, und es bekommt %4 – diese Form lernt man zusammen mit dem Wort.</translation>
    </message>
    <message>
        <source>Hol? (where?) – on something: -on, -en or -ön (after a vowel: -n).</source>
        <translation>Hol? (wo?) – auf etwas: -on, -en oder -ön (nach einem Vokal: -n).</translation>
    </message>
    <message>
        <source>%1 ends in %2: after j, l, ly, n, ny, r, s, sz, z and zs, most words, above all longer ones, take -t directly; many short words do not (vajat, nyarat).</source>
        <translation>%1 endet auf %2: Nach j, l, ly, n, ny, r, s, sz, z und zs bekommen die meisten Wörter, vor allem längere, -t direkt; viele kurze Wörter nicht (vajat, nyarat).</translation>
    </message>
    <message>
        <source>Pay attention to the long %1: a final %2 becomes %1 before the suffix.</source>
        <translation>Achten Sie auf das lange %1: Ein %2 am Wortende wird vor der Endung zu %1.</translation>
    </message>
</context>
<context>
    <name>Handbook</name>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Buchstabe</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>unverändert</translation>
    </message>
    <message>
        <source>Question box</source>
        <translation>Fragefeld</translation>
    </message>
    <message>
        <source>Answer box</source>
        <translation>Antwortfeld</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Kvatoli 04: handbook</source>
        <translation>Kvatoli 04: Handbuch</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>The page shown before</source>
        <translation>Die vorige Seite</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>The page shown after</source>
        <translation>Die nächste Seite</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>The list of pages</source>
        <translation>Die Liste der Seiten</translation>
    </message>
    <message>
        <source>Handbook</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>%1, link</source>
        <translation>%1, Link</translation>
    </message>
    <message>
        <source>Page: %1</source>
        <translation>Seite: %1</translation>
    </message>
    <message>
        <source>Page: %1. %2</source>
        <comment>the page&apos;s name, then its heading</comment>
        <translation>Seite: %1. %2</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Your earlier results were kept by a newer version of Kvatoli 04, which this version cannot read. The file has been kept unchanged as %1, and a new history has begun.</source>
        <translation>Ihre früheren Ergebnisse wurden von einer neueren Version von Kvatoli 04 gespeichert, die diese Version nicht lesen kann. Die Datei wurde unverändert als %1 aufbewahrt, und ein neuer Verlauf hat begonnen.</translation>
    </message>
    <message>
        <source>The last result written before the program was interrupted was incomplete and has been left out; all earlier results are here. What remained of it is kept in %1.</source>
        <translation>Das letzte Ergebnis vor der Unterbrechung des Programms wurde nicht vollständig geschrieben und ist ausgelassen; alle früheren Ergebnisse sind hier. Was davon übrig war, ist in %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Your results cannot be kept after the program ends: %1. Until then they are shown here.</source>
        <translation>Ihre Ergebnisse können nach dem Ende des Programms nicht aufbewahrt werden: %1. Bis dahin werden sie hier angezeigt.</translation>
    </message>
    <message>
        <source>there is no home folder (HOME is not set)</source>
        <translation>es gibt keinen persönlichen Ordner (HOME ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation>in den Ordner %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the disk holding %1 is full</source>
        <translation>der Datenträger mit %1 ist voll</translation>
    </message>
    <message>
        <source>Your earlier results could not be read: the file %1 is damaged. It has been kept unchanged as %2, and a new history has begun.</source>
        <translation>Ihre früheren Ergebnisse konnten nicht gelesen werden: Die Datei %1 ist beschädigt. Sie wurde unverändert als %2 aufbewahrt, und ein neuer Verlauf hat begonnen.</translation>
    </message>
    <message>
        <source>Not all of your earlier results could be read: the file %1 is damaged in places. The damaged lines have been left out and kept unchanged in %2; every result that could be read is here.</source>
        <translation>Ihre früheren Ergebnisse konnten nicht alle gelesen werden: Die Datei %1 ist stellenweise beschädigt. Die beschädigten Zeilen sind ausgelassen und unverändert in %2 aufbewahrt; alle Ergebnisse, die sich lesen ließen, sind hier.</translation>
    </message>
    <message>
        <source>Not all of your earlier results could be read: the file %1 is damaged in places. The damaged lines have been left out; every result that could be read is here. The damaged lines stay in the file, as they could not be kept apart: %2.</source>
        <translation>Ihre früheren Ergebnisse konnten nicht alle gelesen werden: Die Datei %1 ist stellenweise beschädigt. Die beschädigten Zeilen sind ausgelassen; alle Ergebnisse, die sich lesen ließen, sind hier. Die beschädigten Zeilen bleiben in der Datei, da sie nicht getrennt aufbewahrt werden konnten: %2.</translation>
    </message>
    <message>
        <source>The last result written before the program was interrupted was incomplete and has been left out; all earlier results are here. What remained of it could not be kept: %1.</source>
        <translation>Das letzte Ergebnis vor der Unterbrechung des Programms wurde nicht vollständig geschrieben und ist ausgelassen; alle früheren Ergebnisse sind hier. Was davon übrig war, konnte nicht aufbewahrt werden: %1.</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>apostrophe</source>
        <translation>Apostroph</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>grave accent</source>
        <translation>Gravis</translation>
    </message>
    <message>
        <source>backslash</source>
        <translation>umgekehrter Schrägstrich</translation>
    </message>
    <message>
        <source>left bracket</source>
        <translation>eckige Klammer auf</translation>
    </message>
    <message>
        <source>hyphen</source>
        <translation>Bindestrich</translation>
    </message>
    <message>
        <source>digit zero</source>
        <translation>Ziffer Null</translation>
    </message>
    <message>
        <source>right bracket</source>
        <translation>eckige Klammer zu</translation>
    </message>
    <message>
        <source>equals sign</source>
        <translation>Gleichheitszeichen</translation>
    </message>
    <message>
        <source>double quote</source>
        <translation>Anführungszeichen</translation>
    </message>
    <message>
        <source>colon</source>
        <translation>Doppelpunkt</translation>
    </message>
    <message>
        <source>tilde</source>
        <translation>Tilde</translation>
    </message>
    <message>
        <source>vertical bar</source>
        <translation>senkrechter Strich</translation>
    </message>
    <message>
        <source>left brace</source>
        <translation>geschweifte Klammer auf</translation>
    </message>
    <message>
        <source>underscore</source>
        <translation>Unterstrich</translation>
    </message>
    <message>
        <source>right parenthesis</source>
        <translation>runde Klammer zu</translation>
    </message>
    <message>
        <source>right brace</source>
        <translation>geschweifte Klammer zu</translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>Pluszeichen</translation>
    </message>
    <message>
        <source>slash</source>
        <translation>Schrägstrich</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Choose an exercise and click the icon</source>
        <translation>Klicken Sie auf das Bild einer Übung</translation>
    </message>
    <message>
        <source>Put in the correct suffixes.</source>
        <translation>Endungen ergänzen.</translation>
    </message>
    <message>
        <source>(Adverbs of place: Hova? -ba, -be)</source>
        <translation>(Ortsangaben: Hova? -ba, -be)</translation>
    </message>
    <message>
        <source>(Adverbs of place: Hova? -ra, -re)</source>
        <translation>(Ortsangaben: Hova? -ra, -re)</translation>
    </message>
    <message>
        <source>(The accusative  of nouns)</source>
        <translation>(Akkusativ der Nomen)</translation>
    </message>
    <message>
        <source>(The accusative  of numerals)</source>
        <translation>(Akkusativ der Zahlwörter)</translation>
    </message>
    <message>
        <source>(The accusative  of adjectives)</source>
        <translation>(Akkusativ der Adjektive)</translation>
    </message>
    <message>
        <source>Make sentences according to the pictures in written or/and oral form.</source>
        <translation>Sätze zu den Bildern bilden, schriftlich und/oder mündlich.</translation>
    </message>
    <message>
        <source>(Adverbs of place: Hol? Hova?)</source>
        <translation>(Ortsangaben: Hol? Hova?)</translation>
    </message>
    <message>
        <source>Fill in the gaps.     </source>
        <translation>Lücken ausfüllen.</translation>
    </message>
    <message>
        <source>(Accusative: adjectives and numerals)</source>
        <translation>(Akkusativ: Adjektive und Zahlwörter)</translation>
    </message>
    <message>
        <source>(Acc.: nouns, adjectives and numerals)</source>
        <translation>(Akk.: Nomen, Adjektive und Zahlwörter)</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exercise 1a: put in the correct suffixes; adverbs of place, -ba, -be</source>
        <translation>Übung 1a: Endungen ergänzen; Ortsangaben, -ba, -be</translation>
    </message>
    <message>
        <source>Exercise 1b: put in the correct suffixes; adverbs of place, -ra, -re</source>
        <translation>Übung 1b: Endungen ergänzen; Ortsangaben, -ra, -re</translation>
    </message>
    <message>
        <source>Exercise 2a: put in the correct suffixes; the accusative of nouns</source>
        <translation>Übung 2a: Endungen ergänzen; Akkusativ der Nomen</translation>
    </message>
    <message>
        <source>Exercise 2b: put in the correct suffixes; the accusative of numerals</source>
        <translation>Übung 2b: Endungen ergänzen; Akkusativ der Zahlwörter</translation>
    </message>
    <message>
        <source>Exercise 2c: put in the correct suffixes; the accusative of adjectives</source>
        <translation>Übung 2c: Endungen ergänzen; Akkusativ der Adjektive</translation>
    </message>
    <message>
        <source>Exercise 3: make sentences according to the pictures; adverbs of place</source>
        <translation>Übung 3: Sätze zu den Bildern bilden; Ortsangaben</translation>
    </message>
    <message>
        <source>Exercise 4: fill in the gaps; accusative of adjectives and numerals</source>
        <translation>Übung 4: Lücken ausfüllen; Akkusativ der Adjektive und Zahlwörter</translation>
    </message>
    <message>
        <source>Exercise 5: fill in the gaps; accusative of nouns, adjectives and numerals</source>
        <translation>Übung 5: Lücken ausfüllen; Akkusativ der Nomen, Adjektive und Zahlwörter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>&amp;How to ...</source>
        <translation>&amp;Anleitung ...</translation>
    </message>
    <message>
        <source>     How to ...</source>
        <translation>     Anleitung ...</translation>
    </message>
    <message>
        <source>Select the exercise you want to work with by clicking on its number. (All of them correspond to those in the part D of  &quot;Lomberi!&quot;.)</source>
        <translation>Wählen Sie eine Übung, indem Sie auf ihre Nummer klicken. (Alle Übungen entsprechen denen in Teil D von „Lomberi!“.)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Res&amp;ults</source>
        <translation>&amp;Ergebnisse</translation>
    </message>
    <message>
        <source>Text si&amp;ze</source>
        <translation>&amp;Textgröße</translation>
    </message>
    <message>
        <source>&amp;Colours</source>
        <translation>Far&amp;ben</translation>
    </message>
    <message>
        <source>Mistakes due: %1</source>
        <translation>Fällige Fehler: %1</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Sorry, it&apos;s wrong. Try again. Pay attention to the spelling too.</source>
        <translation>Leider falsch. Versuchen Sie es noch einmal. Achten Sie auch auf die Rechtschreibung.</translation>
    </message>
    <message>
        <source>Attention to capital letters!</source>
        <translation>Achten Sie auf die Großbuchstaben!</translation>
    </message>
    <message>
        <source>This exercise has been accomplished. If you want to restart it, click on the &quot;Restart&quot; button.</source>
        <translation>Sie haben die Übung geschafft. Wenn Sie sie noch einmal machen möchten, klicken Sie auf „Neustart“.</translation>
    </message>
    <message>
        <source>Do not forget to use a full stop at the end of the sentence.</source>
        <translation>Vergessen Sie den Punkt am Satzende nicht.</translation>
    </message>
    <message>
        <source>The correct solution is: </source>
        <translation>Die richtige Lösung ist: </translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>Started</source>
        <translation>Begonnen</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Seconds taken</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Missed items</source>
        <translation>Falsch beantwortete Aufgaben</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>mistakes</source>
        <translation>Wiederholungsdurchgang</translation>
    </message>
    <message>
        <source>whole run</source>
        <translation>ganzer Durchgang</translation>
    </message>
    <message>
        <source>%1: right %2</source>
        <translation>%1: richtig %2</translation>
    </message>
    <message>
        <source>typed %1</source>
        <translation>getippt %1</translation>
    </message>
    <message>
        <source>Solution shown</source>
        <translation>Lösung angezeigt</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Variant</source>
        <translation>Variante</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Wrong tries</source>
        <translation>Falsche Versuche</translation>
    </message>
    <message>
        <source>Solutions shown</source>
        <translation>Angezeigte Lösungen</translation>
    </message>
    <message>
        <source>Time taken</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Save &amp;only the selected runs</source>
        <translation>&amp;Nur die ausgewählten Durchgänge speichern</translation>
    </message>
    <message>
        <source>&amp;Save as...</source>
        <translation>&amp;Speichern unter...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Forget all results</source>
        <translation>Alle Ergebnisse &amp;löschen</translation>
    </message>
    <message>
        <source>Kvatoli 04: results</source>
        <translation>Kvatoli 04: Ergebnisse</translation>
    </message>
    <message>
        <source>Puts the selected runs on the clipboard, tab-separated, for a spreadsheet</source>
        <translation>Legt die ausgewählten Durchgänge mit Tabulatoren getrennt in die Zwischenablage, für eine Tabellenkalkulation</translation>
    </message>
    <message>
        <source>Writes the runs into a CSV file for a spreadsheet</source>
        <translation>Schreibt die Durchgänge in eine CSV-Datei für eine Tabellenkalkulation</translation>
    </message>
    <message>
        <source>Empties the list of runs and the mistakes waiting in every exercise</source>
        <translation>Löscht alle Durchgänge der Liste und die wartenden Fehler aller Übungen</translation>
    </message>
    <message>
        <source>&amp;Runs, the newest first:</source>
        <translation>&amp;Durchgänge, neueste zuerst:</translation>
    </message>
    <message>
        <source>&amp;Missed items of the selected run:</source>
        <translation>&amp;Fehler des ausgewählten Durchgangs:</translation>
    </message>
    <message>
        <source>%1: last done %2</source>
        <translation>%1: zuletzt %2</translation>
    </message>
    <message>
        <source>no whole run kept</source>
        <translation>kein ganzer Durchgang aufbewahrt</translation>
    </message>
    <message>
        <source>No finished runs yet.</source>
        <translation>Noch kein beendeter Durchgang.</translation>
    </message>
    <message>
        <source>Save the results</source>
        <translation>Ergebnisse speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The results could not be saved in %1: %2</source>
        <translation>Die Ergebnisse konnten nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Runs saved: %1, in %2.</source>
        <translation>Gespeicherte Durchgänge: %1, in %2.</translation>
    </message>
    <message>
        <source>Runs copied: %1.</source>
        <translation>Kopierte Durchgänge: %1.</translation>
    </message>
    <message>
        <source>Forget all results? Every run in the list and the mistakes waiting in every exercise will be gone for good.</source>
        <translation>Alle Ergebnisse löschen? Alle Durchgänge der Liste und die wartenden Fehler aller Übungen werden endgültig gelöscht.</translation>
    </message>
    <message>
        <source>All results forgotten.</source>
        <translation>Alle Ergebnisse gelöscht.</translation>
    </message>
    <message>
        <source>shown</source>
        <translation>angezeigt</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>What you typed</source>
        <translation>Was Sie getippt haben</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Right first time</source>
        <translation>Auf Anhieb richtig</translation>
    </message>
    <message>
        <source>last whole run %1 of %2 right first time</source>
        <translation>letzter ganzer Durchgang %1 von %2 auf Anhieb richtig</translation>
    </message>
    <message>
        <source>exercise %1</source>
        <translation>Übung %1</translation>
    </message>
    <message>
        <source>variant %1</source>
        <translation>Variante %1</translation>
    </message>
    <message>
        <source>items %1</source>
        <translation>Aufgaben: %1</translation>
    </message>
    <message>
        <source>right first time %1</source>
        <translation>auf Anhieb richtig: %1</translation>
    </message>
    <message>
        <source>wrong tries %1</source>
        <translation>falsche Versuche: %1</translation>
    </message>
    <message>
        <source>solutions shown %1</source>
        <translation>angezeigte Lösungen: %1</translation>
    </message>
    <message>
        <source>time taken %1</source>
        <translation>Dauer: %1</translation>
    </message>
    <message>
        <source>No run is selected.</source>
        <translation>Kein Durchgang ist ausgewählt.</translation>
    </message>
    <message>
        <source>question %1</source>
        <translation>Frage: %1</translation>
    </message>
    <message>
        <source>right answer %1</source>
        <translation>richtige Antwort: %1</translation>
    </message>
    <message>
        <source>nothing typed</source>
        <translation>nichts getippt</translation>
    </message>
    <message>
        <source>Open the folder of a class&apos;s results</source>
        <translation>Ordner mit den Ergebnissen einer Klasse öffnen</translation>
    </message>
    <message>
        <source>C&amp;lass...</source>
        <translation>Kl&amp;asse...</translation>
    </message>
    <message>
        <source>For a teacher: opens a folder of the learners&apos; saved results and shows, per exercise, their median score and the items most of them missed</source>
        <translation>Für Lehrkräfte: öffnet einen Ordner mit den gespeicherten Ergebnissen der Lernenden und zeigt je Übung den Median ihrer Ergebnisse und die Aufgaben, die die meisten falsch beantwortet haben</translation>
    </message>
    <message>
        <source>Rules of the missed items</source>
        <translation>Regeln der falsch beantworteten Aufgaben</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Select a run to see the progress of its exercise.</source>
        <translation>Wählen Sie einen Durchgang, um den Fortschritt in seiner Übung zu sehen.</translation>
    </message>
    <message>
        <source>No whole run yet.</source>
        <translation>Noch kein ganzer Durchgang.</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Right first time in whole runs of %1</source>
        <translation>%1: auf Anhieb richtig in ganzen Durchgängen</translation>
    </message>
    <message>
        <source>learnt %1, waiting %2</source>
        <translation>gelernt: %1, wartend: %2</translation>
    </message>
    <message>
        <source>%1: no whole run yet</source>
        <translation>%1: noch kein ganzer Durchgang</translation>
    </message>
    <message>
        <source>%1: 1 whole run, on %2</source>
        <translation>%1: 1 ganzer Durchgang, am %2</translation>
    </message>
    <message>
        <source>%1: %2 whole runs since %3</source>
        <translation>%1: %2 ganze Durchgänge seit dem %3</translation>
    </message>
    <message>
        <source>right first time from %1 to %2</source>
        <translation>auf Anhieb richtig: von %1 auf %2</translation>
    </message>
    <message>
        <source>items due today %1, due later %2, learnt %3</source>
        <translation>heute fällig: %1, später fällig: %2, gelernt: %3</translation>
    </message>
    <message>
        <source>rule: %1</source>
        <translation>Regel: %1</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regel</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <translation>%1, nicht aktiviert</translation>
    </message>
    <message>
        <source>No rows.</source>
        <translation>Keine Zeilen.</translation>
    </message>
    <message>
        <source>First row.</source>
        <translation>Erste Zeile.</translation>
    </message>
    <message>
        <source>Last row.</source>
        <translation>Letzte Zeile.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Read aloud needs the speech service speech-dispatcher with a Hungarian voice: install the Debian packages speech-dispatcher and speech-dispatcher-espeak-ng.</source>
        <translation>Vorlesen braucht den Sprachdienst speech-dispatcher mit einer ungarischen Stimme: Installieren Sie die Debian-Pakete speech-dispatcher und speech-dispatcher-espeak-ng.</translation>
    </message>
    <message>
        <source>No Hungarian voice was found: install the Debian package speech-dispatcher-espeak-ng.</source>
        <translation>Es wurde keine ungarische Stimme gefunden: Installieren Sie das Debian-Paket speech-dispatcher-espeak-ng.</translation>
    </message>
    <message>
        <source>The speech service did not answer: check that the Debian packages speech-dispatcher and speech-dispatcher-espeak-ng are installed, then start the program again.</source>
        <translation>Der Sprachdienst hat nicht geantwortet: Prüfen Sie, ob die Debian-Pakete speech-dispatcher und speech-dispatcher-espeak-ng installiert sind, und starten Sie das Programm dann neu.</translation>
    </message>
    <message>
        <source>The speech service stopped answering (it may have no sound output); Read aloud is off until the program starts again.</source>
        <translation>Der Sprachdienst antwortet nicht mehr (vielleicht hat er keine Tonausgabe); Vorlesen bleibt aus, bis das Programm neu startet.</translation>
    </message>
    <message>
        <source>The speech service speech-dispatcher could not be started: check that the Debian packages speech-dispatcher and speech-dispatcher-espeak-ng are installed and that its settings let programs start it, then start the program again.</source>
        <translation>Der Sprachdienst speech-dispatcher konnte nicht gestartet werden: Prüfen Sie, ob die Debian-Pakete speech-dispatcher und speech-dispatcher-espeak-ng installiert sind und ob seine Einstellungen Programmen erlauben, ihn zu starten, und starten Sie dann das Programm neu.</translation>
    </message>
</context>
<context>
    <name>TextSize</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Larger</source>
        <translation>&amp;Größer</translation>
    </message>
    <message>
        <source>&amp;Smaller</source>
        <translation>&amp;Kleiner</translation>
    </message>
    <message>
        <source>Too large for this screen</source>
        <translation>Zu groß für diesen Bildschirm</translation>
    </message>
    <message>
        <source>Shown at %1: the largest size that fits this screen</source>
        <translation>Angezeigt mit %1: die größte Größe, die auf diesen Bildschirm passt</translation>
    </message>
</context>
</TS>
