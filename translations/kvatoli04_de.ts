<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutWindow</name>
    <message>
        <source>  About Kvatoli!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Magyar mint idegen nyelv     Hungarian as a foreign language)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the basis of the book: Lomberi!  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmed by the
Kvatoli team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For more information click here:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emblem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A shimmering mosaic between two lines of red lettering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More about the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A notepad: shows the long About message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emblem, frame 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emblem, frame 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emblem, frame 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Kvatoli!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     This program is the first (trial) version of a component of a complex multimedia software package which is being developed at the moment on the basis of its authors&apos; book: Lomberi! (a textbook of Hungarian for foreigners, edited by its publisher).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     This program may be copied and passed on freely, unchanged and free of charge, for non-commercial teaching and learning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     If you have any remark or suggestion, or you just want to let us know you are using the program, please contact me:  </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: no language &apos;%2&apos;; choose one of: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercises in Hungarian for learners of the language: suffixes, the accusative, sentences from pictures and gap texts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the program in &lt;language&gt; (%1) instead of the desktop&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 Try --help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;; try --help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set); start it from a desktop session.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word to complete; change its end where the answer needs it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ending; Enter checks the answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct answers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Exercise1a</name>
    <message>
        <source> If you want to practise with an extended variant  of this exercise, click on the &quot;Plus&quot; button:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s wrong. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The exercise has been accomplished. If you want to restart it, click the &quot;Restart&quot; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/a.   Put in the right endings:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Exercise1b</name>
    <message>
        <source> If you want to practise with an extended variant  of this exercise, click the &quot;Plus&quot; button:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/b.   Put in the right endings:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Exercise2a</name>
    <message>
        <source> If you want to practise with an extended variant  of this exercise, click on the &quot;Plus&quot; button:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2/a.   Put in the right endings:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Exercise2b</name>
    <message>
        <source> If you want to practise with an extended variant  of this exercise, click on the &quot;Plus&quot; button:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2/b. Put in the right endings:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Exercise2c</name>
    <message>
        <source> If you want to practise with an extended variant  of this exercise, click the &quot;Plus&quot; button:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2/c. Put in the right endings:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Exercise3</name>
    <message>
        <source>A bank with the word BANK above its open door. A woman with a handbag and the badge K walks along a red arrow through the door into the bank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A car seen from the front left. A person with the badge P sits at the steering wheel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inside a library, with the word KÖNYVTÁR in the corner, shelves of books and a desk lamp. A person with the badge J sits at a table reading an open book.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A post office with the word POSTA above its open door. A man with the badge J and a letter in his hand hurries along a red arrow towards the door.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A square with trees, benches and houses, and a signpost with the word TÉR. A man with the badge S stands in the middle holding a bunch of flowers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A room with a curtained window, a wardrobe and a cabinet with a set on it. A person leans back in a rocking chair.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have reached the end of the exercice. If you want to restart it (with variable persons) click the &quot;Restart&quot; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No picture yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sentence about the picture, for the person beside it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Person: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The main words to use in the sentence are:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.   Make sentences according to the pictures:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Exercise4</name>
    <message>
        <source>Unused box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing reads what is typed here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Fill in the gaps:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Exercise5</name>
    <message>
        <source>5. Fill in the gaps:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExerciseWindow</name>
    <message>
        <source>&amp;Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On&amp;Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;How to...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This exercise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens exercise %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts the exercise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks the answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the main menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows or hides the keys for the Hungarian letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts the extended variant over the whole word list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sol&amp;ution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clos&amp;e</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to exercise:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Char</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Assist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button and put your solution. Then press the &quot;Enter&quot; key. Go on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button and put your solution. Then click on the &quot;Next&quot; button or press the &quot;Enter&quot; key. Go on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button and put your solution in any of the gaps. Then press the &quot;Enter&quot; key. Go on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button and put your solution in any of the gaps. Then click on the &quot;Next&quot; button or press the &quot;Enter&quot; key. Go on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you want to see the main words to be used in the sentence, click the picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you want to see how to type the special Hungarian characters (á, é etc.) on an English keyboard, click the &quot;Char&quot; button. If you want that information to desappear, click again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GapTextWindow</name>
    <message>
        <source>Gap %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word before gap %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change its end where the answer needs it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Handbook</name>
    <message>
        <source>apostrophe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grave accent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>backslash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left bracket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hyphen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>digit zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right bracket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>equals sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>double quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tilde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vertical bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left brace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>underscore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right parenthesis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right brace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer box</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Kvatoli 04: handbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page shown before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page shown after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handbook</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Choose an exercise and click the icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put in the correct suffixes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Adverbs of place: Hova? -ba, -be)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Adverbs of place: Hova? -ra, -re)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(The accusative  of nouns)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(The accusative  of numerals)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(The accusative  of adjectives)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sentences according to the pictures in written or/and oral form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Adverbs of place: Hol? Hova?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill in the gaps.     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Accusative: adjectives and numerals)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Acc.: nouns, adjectives and numerals)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise 1a: put in the correct suffixes; adverbs of place, -ba, -be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise 1b: put in the correct suffixes; adverbs of place, -ra, -re</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise 2a: put in the correct suffixes; the accusative of nouns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise 2b: put in the correct suffixes; the accusative of numerals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise 2c: put in the correct suffixes; the accusative of adjectives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise 3: make sentences according to the pictures; adverbs of place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise 4: fill in the gaps; accusative of adjectives and numerals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise 5: fill in the gaps; accusative of nouns, adjectives and numerals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;How to ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     How to ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the exercise you want to work with by clicking on its number. (All of them correspond to those in the part D of  &quot;Lomberi!&quot;.)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Sorry, it&apos;s wrong. Try again. Pay attention to the spelling too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention to capital letters!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This exercise has been accomplished. If you want to restart it, click on the &quot;Restart&quot; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not forget to use a full stop at the end of the sentence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The correct solution is: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
