<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CZT_Gui_Control_App_Uhr</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Icon Ein</source>
        <translation>Icon on</translation>
    </message>
    <message>
        <source>Icon Aus</source>
        <translation>Icon off</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Zeit hinzufügen/löschen</source>
        <translation>Add/delete time</translation>
    </message>
    <message>
        <source>Wert senden</source>
        <translation>Send value</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Title bar</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Font/line</translation>
    </message>
    <message>
        <source>Anzeige mit</source>
        <translation>Open with</translation>
    </message>
    <message>
        <source>Zeit Popup</source>
        <translation>Popup time</translation>
    </message>
    <message>
        <source>Typ Woche/Jahresuhr</source>
        <translation>Type week/year clock</translation>
    </message>
    <message>
        <source>Text Wert ein</source>
        <translation>Text value on</translation>
    </message>
    <message>
        <source>Text Wert aus</source>
        <translation>Text value off</translation>
    </message>
    <message>
        <source>Hand/Auto</source>
        <translation>Manual/auto</translation>
    </message>
    <message>
        <source>Wert RM</source>
        <translation>Value feedback</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Ändern erlauben</source>
        <translation>Allow changes</translation>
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
        <translation>Compact</translation>
    </message>
    <message>
        <source>Langer klick</source>
        <translation>Long click</translation>
    </message>
    <message>
        <source>Kurzer klick</source>
        <translation>Short click</translation>
    </message>
    <message>
        <source>Titel übernehmen</source>
        <translation>Take title</translation>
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
        <translation>Background</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Uhr_Popup_Edit</name>
    <message>
        <source>Mo</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>Di</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>Mi</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>So</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Januar</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Februar</source>
        <translation>February</translation>
    </message>
    <message>
        <source>März</source>
        <translation>March</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Juni</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Juli</source>
        <translation>July</translation>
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
        <translation>October</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Name der Schaltzeit</source>
        <translation>Name of the switching time</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Auswahl Tage...</source>
        <translation>Select days...</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Woche</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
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
        <translation>Control is not linked to an existing clock.</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>No connection to the controller</translation>
    </message>
    <message>
        <source>Das Projekt konnte nicht gespeichert werden.</source>
        <translation>The project could not be saved.</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Uhr_Popup_List</name>
    <message>
        <source>Name der Schaltzeit</source>
        <translation>Name of the switching time</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Schaltzeit wirklich löschen?</source>
        <translation>Really delete the switching time?</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
