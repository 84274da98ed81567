<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Seite_Titel</name>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Icon Links</source>
        <translation>Icon Links</translation>
    </message>
    <message>
        <source>Icon Rechts</source>
        <translation>Icon Rechts</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Rücksprung auf Aufrufseite</source>
        <translation>Rücksprung auf Aufrufseite</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Zielseite</source>
        <translation>Zielseite</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Seitenwechsel</name>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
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
        <source>Icon</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>Icon Abstand</source>
        <translation>Icon Abstand</translation>
    </message>
    <message>
        <source>Keine Benutzer vorhanden. Legen Sie unter Hardwarekonfiguration - Benutzer neue Benutezr an, oder deaktivieren Sie die Option &quot;Ziel Benutzerabhängig&quot;</source>
        <translation>Keine Benutzer vorhanden. Legen Sie unter Hardwarekonfiguration - Benutzer neue Benutezr an, oder deaktivieren Sie die Option &quot;Ziel Benutzerabhängig&quot;</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Pin</translation>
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
        <source>Seite</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Seite User</source>
        <translation>Seite User</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Ziel Benutzerabhängig</source>
        <translation>Ziel Benutzerabhängig</translation>
    </message>
    <message>
        <source>Zielseite</source>
        <translation>Zielseite</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe</name>
    <message>
        <source>%1 Jalousie %2 oben</source>
        <translation>%1 Jalousie %2 oben</translation>
    </message>
    <message>
        <source>%1 Jalousie %2 unten</source>
        <translation>%1 Jalousie %2 unten</translation>
    </message>
    <message>
        <source>%1 Jalousien %2 oben</source>
        <translation>%1 Jalousien %2 oben</translation>
    </message>
    <message>
        <source>%1 Jalousien %2 unten</source>
        <translation>%1 Jalousien %2 unten</translation>
    </message>
    <message>
        <source>%1 Lichtgruppe %2 aus</source>
        <translation>%1 Lichtgruppe %2 aus</translation>
    </message>
    <message>
        <source>%1 Lichtgruppe %2 ein</source>
        <translation>%1 Lichtgruppe %2 ein</translation>
    </message>
    <message>
        <source>%1 Lichtgruppen %2 aus</source>
        <translation>%1 Lichtgruppen %2 aus</translation>
    </message>
    <message>
        <source>%1 Lichtgruppen %2 ein</source>
        <translation>%1 Lichtgruppen %2 ein</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Anzeige Wert</source>
        <translation>Anzeige Wert</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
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
        <source>Licht+Rollo</source>
        <translation>Licht+Rollo</translation>
    </message>
    <message>
        <source>Nur Licht</source>
        <translation>Nur Licht</translation>
    </message>
    <message>
        <source>Nur Rollo</source>
        <translation>Nur Rollo</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Pin</translation>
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
        <source>Wert anzeigen</source>
        <translation>Wert anzeigen</translation>
    </message>
    <message>
        <source>Zeit Popup</source>
        <translation>Zeit Popup</translation>
    </message>
    <message>
        <source>Zielseite</source>
        <translation>Zielseite</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe_Popup</name>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider</name>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Kreis Größe</source>
        <translation>Kreis Größe</translation>
    </message>
    <message>
        <source>Kreis aus</source>
        <translation>Kreis aus</translation>
    </message>
    <message>
        <source>Kreis ein</source>
        <translation>Kreis ein</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Linie Breite</source>
        <translation>Linie Breite</translation>
    </message>
    <message>
        <source>Seite Begin</source>
        <translation>Seite Begin</translation>
    </message>
    <message>
        <source>Seite End</source>
        <translation>Seite End</translation>
    </message>
    <message>
        <source>Seiten</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
</context>
</TS>
