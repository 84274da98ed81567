<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CZT_Gui_Control_Button_Sound</name>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>Grafik</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Button_Startapp</name>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Fehler beim Aufruf der Url</source>
        <translation>Fehler beim Aufruf der Url</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Programm Allgemein</source>
        <translation>Programm Allgemein</translation>
    </message>
    <message>
        <source>Programm Android</source>
        <translation>Programm Android</translation>
    </message>
    <message>
        <source>Programm IOs</source>
        <translation>Programm IOs</translation>
    </message>
    <message>
        <source>Programm Windows</source>
        <translation>Programm Windows</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Button_Trigger</name>
    <message>
        <source>Fallende Flanke</source>
        <translation>Fallende Flanke</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Jedem Telegramm</source>
        <translation>Jedem Telegramm</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Linie außen</source>
        <translation>Linie außen</translation>
    </message>
    <message>
        <source>Schaltadresse</source>
        <translation>Schaltadresse</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Seite wechseln</source>
        <translation>Seite wechseln</translation>
    </message>
    <message>
        <source>Steigende Flanke</source>
        <translation>Steigende Flanke</translation>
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
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Schrift/Linie</translation>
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
        <translation>Url</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Sprachumschaltung</name>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>Keine benutzerdefinierten Sprachen angelegt. Legen Sie unter Bearbeiten - Benutzerdefinierte Sprachen - neue Sprachen an.</source>
        <translation>Keine benutzerdefinierten Sprachen angelegt. Legen Sie unter Bearbeiten - Benutzerdefinierte Sprachen - neue Sprachen an.</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Schrift/Linie</translation>
    </message>
    <message>
        <source>Sprachumschaltung</source>
        <translation>Sprachumschaltung</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Titelleiste</translation>
    </message>
    <message>
        <source>Umschaltung</source>
        <translation>Umschaltung</translation>
    </message>
    <message>
        <source>Überschrift</source>
        <translation>Überschrift</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Sprachumschaltung_Popup_Opt</name>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
</context>
</TS>
