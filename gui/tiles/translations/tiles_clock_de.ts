<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CZT_Gui_Control_App_Uhr</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Icon Ein</source>
        <translation>Icon Ein</translation>
    </message>
    <message>
        <source>Icon Aus</source>
        <translation>Icon Aus</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Zeit hinzufügen/löschen</source>
        <translation>Zeit hinzufügen/löschen</translation>
    </message>
    <message>
        <source>Wert senden</source>
        <translation>Wert senden</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Titelleiste</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Schrift/Linie</translation>
    </message>
    <message>
        <source>Anzeige mit</source>
        <translation>Anzeige mit</translation>
    </message>
    <message>
        <source>Zeit Popup</source>
        <translation>Zeit Popup</translation>
    </message>
    <message>
        <source>Typ Woche/Jahresuhr</source>
        <translation>Typ Woche/Jahresuhr</translation>
    </message>
    <message>
        <source>Text Wert ein</source>
        <translation>Text Wert ein</translation>
    </message>
    <message>
        <source>Text Wert aus</source>
        <translation>Text Wert aus</translation>
    </message>
    <message>
        <source>Hand/Auto</source>
        <translation>Hand/Auto</translation>
    </message>
    <message>
        <source>Wert RM</source>
        <translation>Wert RM</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Ändern erlauben</source>
        <translation>Ändern erlauben</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Kompakt</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Langer klick</source>
        <translation>Langer klick</translation>
    </message>
    <message>
        <source>Kurzer klick</source>
        <translation>Kurzer klick</translation>
    </message>
    <message>
        <source>Titel übernehmen</source>
        <translation>Titel übernehmen</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Uhr_Group</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Uhr_Popup_Edit</name>
    <message>
        <source>Mo</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Di</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Mi</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>So</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Januar</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>Februar</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>März</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Juni</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>Juli</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Oktober</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Name der Schaltzeit</source>
        <translation>Name der Schaltzeit</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Auswahl Tage...</source>
        <translation>Auswahl Tage...</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Woche</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ZT_Clock_Service</name>
    <message>
        <source>Bedienelement nicht mit vorhandener Uhr verknüpft.</source>
        <translation>Bedienelement nicht mit vorhandener Uhr verknüpft.</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>Keine Verbindung zur Steuerung</translation>
    </message>
    <message>
        <source>Das Projekt konnte nicht gespeichert werden.</source>
        <translation>Das Projekt konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Uhr_Popup_List</name>
    <message>
        <source>Name der Schaltzeit</source>
        <translation>Name der Schaltzeit</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Schaltzeit wirklich löschen?</source>
        <translation>Schaltzeit wirklich löschen?</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
