<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Uhr</name>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Anzeige mit</source>
        <translation>Anzeige mit</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Hand/Auto</source>
        <translation>Hand/Auto</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Kurzer klick</source>
        <translation>Kurzer klick</translation>
    </message>
    <message>
        <source>Langer klick</source>
        <translation>Langer klick</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Schrift</translation>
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
        <source>Text Wert aus</source>
        <translation>Text Wert aus</translation>
    </message>
    <message>
        <source>Text Wert ein</source>
        <translation>Text Wert ein</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Titelleiste</translation>
    </message>
    <message>
        <source>Typ Woche/Jahresuhr</source>
        <translation>Typ Woche/Jahresuhr</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Wert senden</source>
        <translation>Wert senden</translation>
    </message>
    <message>
        <source>Wert ändern</source>
        <translation>Wert ändern</translation>
    </message>
    <message>
        <source>Zeit Popup</source>
        <translation>Zeit Popup</translation>
    </message>
    <message>
        <source>Zeit hinzufügen/löschen</source>
        <translation>Zeit hinzufügen/löschen</translation>
    </message>
    <message>
        <source>Zeit ändern</source>
        <translation>Zeit ändern</translation>
    </message>
    <message>
        <source>Ändern erlauben</source>
        <translation>Ändern erlauben</translation>
    </message>
</context>
</TS>
