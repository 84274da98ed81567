<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Uhr</name>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Anzeige mit</source>
        <translation>Show with</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Hand/Auto</source>
        <translation>Manual/Auto</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Kurzer klick</source>
        <translation>Short click</translation>
    </message>
    <message>
        <source>Langer klick</source>
        <translation>Long click</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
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
        <source>Text Wert aus</source>
        <translation>Text value off</translation>
    </message>
    <message>
        <source>Text Wert ein</source>
        <translation>Text value on</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Title bar</translation>
    </message>
    <message>
        <source>Typ Woche/Jahresuhr</source>
        <translation>Type week/year clock</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Wert senden</source>
        <translation>Send value</translation>
    </message>
    <message>
        <source>Wert ändern</source>
        <translation>Change value</translation>
    </message>
    <message>
        <source>Zeit Popup</source>
        <translation>Popup time</translation>
    </message>
    <message>
        <source>Zeit hinzufügen/löschen</source>
        <translation>Add/delete time</translation>
    </message>
    <message>
        <source>Zeit ändern</source>
        <translation>Change time</translation>
    </message>
    <message>
        <source>Ändern erlauben</source>
        <translation>Allow changes</translation>
    </message>
</context>
</TS>
