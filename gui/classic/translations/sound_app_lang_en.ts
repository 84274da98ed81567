<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CZT_Gui_Control_Button_Sound</name>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>Image</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Button_Startapp</name>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Fehler beim Aufruf der Url</source>
        <translation>Error opening the URL</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Programm Allgemein</source>
        <translation>Programme general</translation>
    </message>
    <message>
        <source>Programm Android</source>
        <translation>Programme Android</translation>
    </message>
    <message>
        <source>Programm IOs</source>
        <translation>Programme iOS</translation>
    </message>
    <message>
        <source>Programm Windows</source>
        <translation>Programme Windows</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Button_Trigger</name>
    <message>
        <source>Fallende Flanke</source>
        <translation>Falling edge</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Jedem Telegramm</source>
        <translation>Every telegram</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Linie außen</source>
        <translation>Outer line</translation>
    </message>
    <message>
        <source>Schaltadresse</source>
        <translation>Switching address</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Seite wechseln</source>
        <translation>Change page</translation>
    </message>
    <message>
        <source>Steigende Flanke</source>
        <translation>Rising edge</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_MJPEG</name>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Font/line</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Url</source>
        <translation>URL</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Sprachumschaltung</name>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>Keine benutzerdefinierten Sprachen angelegt. Legen Sie unter Bearbeiten - Benutzerdefinierte Sprachen - neue Sprachen an.</source>
        <translation>No user-defined languages created. Create new languages under Edit - User-defined languages.</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Font/line</translation>
    </message>
    <message>
        <source>Sprachumschaltung</source>
        <translation>Language switch</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Title bar</translation>
    </message>
    <message>
        <source>Umschaltung</source>
        <translation>Switching</translation>
    </message>
    <message>
        <source>Überschrift</source>
        <translation>Heading</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Sprachumschaltung_Popup_Opt</name>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
