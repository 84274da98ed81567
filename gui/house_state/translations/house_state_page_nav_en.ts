<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Seite_Titel</name>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Icon Links</source>
        <translation>Left icon</translation>
    </message>
    <message>
        <source>Icon Rechts</source>
        <translation>Right icon</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Rücksprung auf Aufrufseite</source>
        <translation>Back to the calling page</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Zielseite</source>
        <translation>Target page</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Seitenwechsel</name>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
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
        <source>Icon</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>Icon Abstand</source>
        <translation>Icon spacing</translation>
    </message>
    <message>
        <source>Keine Benutzer vorhanden. Legen Sie unter Hardwarekonfiguration - Benutzer neue Benutezr an, oder deaktivieren Sie die Option &quot;Ziel Benutzerabhängig&quot;</source>
        <translation>There are no users. Add users under Hardware configuration - Users, or switch off the option &quot;Target depends on the user&quot;</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>PIN</translation>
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
        <source>Seite</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Seite User</source>
        <translation>Page per user</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Ziel Benutzerabhängig</source>
        <translation>Target depends on the user</translation>
    </message>
    <message>
        <source>Zielseite</source>
        <translation>Target page</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe</name>
    <message>
        <source>%1 Jalousie %2 oben</source>
        <translation>%1 blind, %2 up</translation>
    </message>
    <message>
        <source>%1 Jalousie %2 unten</source>
        <translation>%1 blind, %2 down</translation>
    </message>
    <message>
        <source>%1 Jalousien %2 oben</source>
        <translation>%1 blinds, %2 up</translation>
    </message>
    <message>
        <source>%1 Jalousien %2 unten</source>
        <translation>%1 blinds, %2 down</translation>
    </message>
    <message>
        <source>%1 Lichtgruppe %2 aus</source>
        <translation>%1 light group, %2 off</translation>
    </message>
    <message>
        <source>%1 Lichtgruppe %2 ein</source>
        <translation>%1 light group, %2 on</translation>
    </message>
    <message>
        <source>%1 Lichtgruppen %2 aus</source>
        <translation>%1 light groups, %2 off</translation>
    </message>
    <message>
        <source>%1 Lichtgruppen %2 ein</source>
        <translation>%1 light groups, %2 on</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Anzeige Wert</source>
        <translation>Displayed value</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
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
        <source>Licht+Rollo</source>
        <translation>Lights+blinds</translation>
    </message>
    <message>
        <source>Nur Licht</source>
        <translation>Lights only</translation>
    </message>
    <message>
        <source>Nur Rollo</source>
        <translation>Blinds only</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>PIN</translation>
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
        <source>Wert anzeigen</source>
        <translation>Show value</translation>
    </message>
    <message>
        <source>Zeit Popup</source>
        <translation>Popup time</translation>
    </message>
    <message>
        <source>Zielseite</source>
        <translation>Target page</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe_Popup</name>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider</name>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Kreis Größe</source>
        <translation>Dot size</translation>
    </message>
    <message>
        <source>Kreis aus</source>
        <translation>Dot off</translation>
    </message>
    <message>
        <source>Kreis ein</source>
        <translation>Dot on</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Linie Breite</source>
        <translation>Line width</translation>
    </message>
    <message>
        <source>Seite Begin</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Seite End</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Seiten</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
</context>
</TS>
