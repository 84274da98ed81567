<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Hausstatus</name>
    <message>
        <source>Abwesend_KZ</source>
        <translation>Absent short-term</translation>
    </message>
    <message>
        <source>Abwesend_LZ</source>
        <translation>Absent long-term</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Anwesend</source>
        <translation>Present</translation>
    </message>
    <message>
        <source>Anwesenheit</source>
        <translation>Presence</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Hausstatus_Byte</source>
        <translation>House state byte</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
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
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Icon Abstand</source>
        <translation>Icon spacing</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icons</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ Hausstatus vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>There are no logic blocks of type house state. Create logic blocks of type house state first, then link them to controls.</translation>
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
        <source>Titelleiste</source>
        <translation>Title bar</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Vordergrund</source>
        <translation>Foreground</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Zeit_Nacht</source>
        <translation>Time night</translation>
    </message>
    <message>
        <source>Zeit_Sonnenaufgang</source>
        <translation>Time sunrise</translation>
    </message>
    <message>
        <source>Zeit_Sonnenuntergang</source>
        <translation>Time sunset</translation>
    </message>
    <message>
        <source>Zeit_Tag</source>
        <translation>Time day</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Rollo</name>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Fortschritt Hintergrund</source>
        <translation>Progress background</translation>
    </message>
    <message>
        <source>Fortschritt Vordergrund</source>
        <translation>Progress foreground</translation>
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
        <source>Höhe Wert</source>
        <translation>Height value</translation>
    </message>
    <message>
        <source>Höhe Wert RM</source>
        <translation>Height value feedback</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ Hausstatus Rollo vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus Rollo an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>There are no logic blocks of type house state blind. Create logic blocks of type house state blind first, then link them to controls.</translation>
    </message>
    <message>
        <source>Kurzzeit</source>
        <translation>Short move</translation>
    </message>
    <message>
        <source>Lamelle Wert</source>
        <translation>Slat value</translation>
    </message>
    <message>
        <source>Lamelle Wert RM</source>
        <translation>Slat value feedback</translation>
    </message>
    <message>
        <source>Langzeit</source>
        <translation>Long move</translation>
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
        <source>Titelleiste</source>
        <translation>Title bar</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Vordergrund</source>
        <translation>Foreground</translation>
    </message>
    <message>
        <source>Zeit Popup</source>
        <translation>Popup time</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Status</name>
    <message>
        <source>Abwesend</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Abwesend Langzeit</source>
        <translation>Absent long-term</translation>
    </message>
    <message>
        <source>Anwesend</source>
        <translation>Present</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc</name>
    <message>
        <source>%1:%2 Uhr</source>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>Abend</source>
        <translation>Evening</translation>
    </message>
    <message>
        <source>Aktueller Helligkeitswert</source>
        <translation>Current brightness</translation>
    </message>
    <message>
        <source>Berechnung über Helligkeit</source>
        <translation>Calculation by brightness</translation>
    </message>
    <message>
        <source>Berechnung über Sonnenstand</source>
        <translation>Calculation by sun position</translation>
    </message>
    <message>
        <source>Berechnung über Zeit</source>
        <translation>Calculation by time</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Twilight</translation>
    </message>
    <message>
        <source>Morgen</source>
        <translation>Morning</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>Schwellwert</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>Sonnenaufgang</source>
        <translation>Sunrise</translation>
    </message>
    <message>
        <source>Sonnenuntergang</source>
        <translation>Sunset</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Tag / Nacht /Dämmerung</source>
        <translation>Day / Night /Twilight</translation>
    </message>
</context>
</TS>
