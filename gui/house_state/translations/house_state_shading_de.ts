<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Beschattung</name>
    <message>
        <source>A%1 Höhe</source>
        <translation>A%1 Höhe</translation>
    </message>
    <message>
        <source>A%1 Lamelle</source>
        <translation>A%1 Lamelle</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Azimut</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Grundriss</source>
        <translation>Grundriss</translation>
    </message>
    <message>
        <source>Grundriss Rotation</source>
        <translation>Grundriss Rotation</translation>
    </message>
    <message>
        <source>Hausstatus</source>
        <translation>Hausstatus</translation>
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
        <source>Keine Logiken von Typ Beschattung vorhanden. Legen Sie zuerst Logiken vom Typ Beschattung an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>Keine Logiken von Typ Beschattung vorhanden. Legen Sie zuerst Logiken vom Typ Beschattung an um diese dann mit Bedienelemente zu verknüpfen.</translation>
    </message>
    <message>
        <source>Linie Breite</source>
        <translation>Linie Breite</translation>
    </message>
    <message>
        <source>Manuell KZ</source>
        <translation>Manuell KZ</translation>
    </message>
    <message>
        <source>Manuell LZ</source>
        <translation>Manuell LZ</translation>
    </message>
    <message>
        <source>Manuell Restzeit</source>
        <translation>Manuell Restzeit</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Raum Istwert</source>
        <translation>Raum Istwert</translation>
    </message>
    <message>
        <source>Raum Sollwert</source>
        <translation>Raum Sollwert</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Schrift/Linie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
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
        <source>Windsicherheit</source>
        <translation>Windsicherheit</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen</name>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Einstellen Automatik</source>
        <translation>Einstellen Automatik</translation>
    </message>
    <message>
        <source>Einstellen Beschattung</source>
        <translation>Einstellen Beschattung</translation>
    </message>
    <message>
        <source>Einstellen Gruppe</source>
        <translation>Einstellen Gruppe</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung</name>
    <message>
        <source>Als def.
laden</source>
        <translation>Als def.
laden</translation>
    </message>
    <message>
        <source>Als def.
speichern</source>
        <translation>Als def.
speichern</translation>
    </message>
    <message>
        <source>Automatiksperre</source>
        <translation>Automatiksperre</translation>
    </message>
    <message>
        <source>Dunkel unter:</source>
        <translation>Dunkel unter:</translation>
    </message>
    <message>
        <source>Hell über:</source>
        <translation>Hell über:</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Keine Default Werte gepeichert.</source>
        <translation>Keine Default Werte gepeichert.</translation>
    </message>
    <message>
        <source>Nachlaufzeit:</source>
        <translation>Nachlaufzeit:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Position beschattung</source>
        <translation>Position beschattung</translation>
    </message>
    <message>
        <source>Position keine Beschattung</source>
        <translation>Position keine Beschattung</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Raumtemperatur</translation>
    </message>
    <message>
        <source>Sollwert minus:</source>
        <translation>Sollwert minus:</translation>
    </message>
    <message>
        <source>Sollwert plus:</source>
        <translation>Sollwert plus:</translation>
    </message>
    <message>
        <source>Sollwert:</source>
        <translation>Sollwert:</translation>
    </message>
    <message>
        <source>Sonnenhöhe</source>
        <translation>Sonnenhöhe</translation>
    </message>
    <message>
        <source>Sonnenwinkel</source>
        <translation>Sonnenwinkel</translation>
    </message>
    <message>
        <source>Verzögerungszeit:</source>
        <translation>Verzögerungszeit:</translation>
    </message>
    <message>
        <source>Winkel:</source>
        <translation>Winkel:</translation>
    </message>
    <message>
        <source>bis:</source>
        <translation>bis:</translation>
    </message>
    <message>
        <source>freigegeben</source>
        <translation>freigegeben</translation>
    </message>
    <message>
        <source>gesperrt</source>
        <translation>gesperrt</translation>
    </message>
    <message>
        <source>von:</source>
        <translation>von:</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Gruppe</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Test</name>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Beschattung aktiv</source>
        <translation>Beschattung aktiv</translation>
    </message>
    <message>
        <source>Beschattung inaktiv</source>
        <translation>Beschattung inaktiv</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
</context>
</TS>
