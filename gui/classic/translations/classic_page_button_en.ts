<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CZT_Gui_Control_Button_Seitenwechsel</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Linie außen</source>
        <translation>Outer line</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Proportional</source>
        <translation>Proportional</translation>
    </message>
    <message>
        <source>Icon Abstand</source>
        <translation>Icon inset</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Auto Seitenwechsel</source>
        <translation>Automatic page change</translation>
    </message>
    <message>
        <source>Auto Rücksprung</source>
        <translation>Automatic return</translation>
    </message>
    <message>
        <source>Seitenwechsel</source>
        <translation>Page change</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Ohne</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Flach</source>
        <translation>Flat</translation>
    </message>
    <message>
        <source>Angehoben</source>
        <translation>Raised</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Centred</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Steigende Flanke</source>
        <translation>Rising edge</translation>
    </message>
    <message>
        <source>Fallende Flanke</source>
        <translation>Falling edge</translation>
    </message>
    <message>
        <source>Bei jedem Telegramm</source>
        <translation>On every telegram</translation>
    </message>
    <message>
        <source>Zielseite</source>
        <translation>Target page</translation>
    </message>
</context>
</TS>
