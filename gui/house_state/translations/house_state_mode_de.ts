<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Hausstatus</name>
    <message>
        <source>Abwesend_KZ</source>
        <translation>Abwesend_KZ</translation>
    </message>
    <message>
        <source>Abwesend_LZ</source>
        <translation>Abwesend_LZ</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Anwesend</source>
        <translation>Anwesend</translation>
    </message>
    <message>
        <source>Anwesenheit</source>
        <translation>Anwesenheit</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Hausstatus_Byte</source>
        <translation>Hausstatus_Byte</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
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
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Icon Abstand</source>
        <translation>Icon Abstand</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icons</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ Hausstatus vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>Keine Logiken von Typ Hausstatus vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus an um diese dann mit Bedienelemente zu verknüpfen.</translation>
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
        <source>Titelleiste</source>
        <translation>Titelleiste</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Vordergrund</source>
        <translation>Vordergrund</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Zeit_Nacht</source>
        <translation>Zeit_Nacht</translation>
    </message>
    <message>
        <source>Zeit_Sonnenaufgang</source>
        <translation>Zeit_Sonnenaufgang</translation>
    </message>
    <message>
        <source>Zeit_Sonnenuntergang</source>
        <translation>Zeit_Sonnenuntergang</translation>
    </message>
    <message>
        <source>Zeit_Tag</source>
        <translation>Zeit_Tag</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Rollo</name>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Fortschritt Hintergrund</source>
        <translation>Fortschritt Hintergrund</translation>
    </message>
    <message>
        <source>Fortschritt Vordergrund</source>
        <translation>Fortschritt Vordergrund</translation>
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
        <source>Höhe Wert</source>
        <translation>Höhe Wert</translation>
    </message>
    <message>
        <source>Höhe Wert RM</source>
        <translation>Höhe Wert RM</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ Hausstatus Rollo vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus Rollo an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>Keine Logiken von Typ Hausstatus Rollo vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus Rollo an um diese dann mit Bedienelemente zu verknüpfen.</translation>
    </message>
    <message>
        <source>Kurzzeit</source>
        <translation>Kurzzeit</translation>
    </message>
    <message>
        <source>Lamelle Wert</source>
        <translation>Lamelle Wert</translation>
    </message>
    <message>
        <source>Lamelle Wert RM</source>
        <translation>Lamelle Wert RM</translation>
    </message>
    <message>
        <source>Langzeit</source>
        <translation>Langzeit</translation>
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
        <source>Titelleiste</source>
        <translation>Titelleiste</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Vordergrund</source>
        <translation>Vordergrund</translation>
    </message>
    <message>
        <source>Zeit Popup</source>
        <translation>Zeit Popup</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Status</name>
    <message>
        <source>Abwesend</source>
        <translation>Abwesend</translation>
    </message>
    <message>
        <source>Abwesend Langzeit</source>
        <translation>Abwesend Langzeit</translation>
    </message>
    <message>
        <source>Anwesend</source>
        <translation>Anwesend</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc</name>
    <message>
        <source>%1:%2 Uhr</source>
        <translation>%1:%2 Uhr</translation>
    </message>
    <message>
        <source>Abend</source>
        <translation>Abend</translation>
    </message>
    <message>
        <source>Aktueller Helligkeitswert</source>
        <translation>Aktueller Helligkeitswert</translation>
    </message>
    <message>
        <source>Berechnung über Helligkeit</source>
        <translation>Berechnung über Helligkeit</translation>
    </message>
    <message>
        <source>Berechnung über Sonnenstand</source>
        <translation>Berechnung über Sonnenstand</translation>
    </message>
    <message>
        <source>Berechnung über Zeit</source>
        <translation>Berechnung über Zeit</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Dämmerung</translation>
    </message>
    <message>
        <source>Morgen</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Schwellwert</source>
        <translation>Schwellwert</translation>
    </message>
    <message>
        <source>Sonnenaufgang</source>
        <translation>Sonnenaufgang</translation>
    </message>
    <message>
        <source>Sonnenuntergang</source>
        <translation>Sonnenuntergang</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Tag / Nacht /Dämmerung</source>
        <translation>Tag / Nacht /Dämmerung</translation>
    </message>
</context>
</TS>
