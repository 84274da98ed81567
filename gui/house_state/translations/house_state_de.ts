<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Base</name>
    <message>
        <source>Keine Logik mit dem Bedienelement verknüpft. Klicken Sie mit der rechten maustaste auf das Bedienelement und verknüpfen es mit einer entsprechenden Logik.</source>
        <translation>Keine Logik mit dem Bedienelement verknüpft. Klicken Sie mit der rechten maustaste auf das Bedienelement und verknüpfen es mit einer entsprechenden Logik.</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Button</name>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>Hintergrund aus</source>
        <translation>Hintergrund aus</translation>
    </message>
    <message>
        <source>Hintergrund ein</source>
        <translation>Hintergrund ein</translation>
    </message>
    <message>
        <source>Icon aus</source>
        <translation>Icon aus</translation>
    </message>
    <message>
        <source>Icon ein</source>
        <translation>Icon ein</translation>
    </message>
    <message>
        <source>Nur Ein Wert</source>
        <translation>Nur Ein Wert</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Schaltadresse</source>
        <translation>Schaltadresse</translation>
    </message>
    <message>
        <source>Schaltadresse RM</source>
        <translation>Schaltadresse RM</translation>
    </message>
    <message>
        <source>Schrift aus</source>
        <translation>Schrift aus</translation>
    </message>
    <message>
        <source>Schrift ein</source>
        <translation>Schrift ein</translation>
    </message>
    <message>
        <source>Taster</source>
        <translation>Taster</translation>
    </message>
    <message>
        <source>Text Aus</source>
        <translation>Text Aus</translation>
    </message>
    <message>
        <source>Text Ein</source>
        <translation>Text Ein</translation>
    </message>
    <message>
        <source>Umschalten Ein/Aus Wert</source>
        <translation>Umschalten Ein/Aus Wert</translation>
    </message>
    <message>
        <source>Umschalten Toggeln</source>
        <translation>Umschalten Toggeln</translation>
    </message>
    <message>
        <source>Wert aus</source>
        <translation>Wert aus</translation>
    </message>
    <message>
        <source>Wert ein</source>
        <translation>Wert ein</translation>
    </message>
    <message>
        <source>Wertänderung
ignorieren</source>
        <translation>Wertänderung
ignorieren</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Dimmer</name>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Bedienelement</source>
        <translation>Bedienelement</translation>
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
        <source>Icon aus</source>
        <translation>Icon aus</translation>
    </message>
    <message>
        <source>Icon ein</source>
        <translation>Icon ein</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ Hausstatus Dimmer vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus Dimmer an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>Keine Logiken von Typ Hausstatus Dimmer vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus Dimmer an um diese dann mit Bedienelemente zu verknüpfen.</translation>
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
        <source>Ring Grad. Begin</source>
        <translation>Ring Grad. Begin</translation>
    </message>
    <message>
        <source>Ring Grad. Ende</source>
        <translation>Ring Grad. Ende</translation>
    </message>
    <message>
        <source>Ring Hintergrund</source>
        <translation>Ring Hintergrund</translation>
    </message>
    <message>
        <source>Schalten</source>
        <translation>Schalten</translation>
    </message>
    <message>
        <source>Schalten RM</source>
        <translation>Schalten RM</translation>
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
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Wert RM</source>
        <translation>Wert RM</translation>
    </message>
    <message>
        <source>Zeit Popup</source>
        <translation>Zeit Popup</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Hausstatus</name>
    <message>
        <source>Aus</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Ein</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Popup_Hausstatus_Brush</name>
    <message>
        <source>Die Einstellungen der Logik wurden noch nicht von der Steuerung empfangen. Es wurde nichts gespeichert.</source>
        <translation>Die Einstellungen der Logik wurden noch nicht von der Steuerung empfangen. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>Keine Verbindung zur Steuerung</translation>
    </message>
    <message>
        <source>Lade Daten
Bitte warten
...</source>
        <translation>Lade Daten
Bitte warten
...</translation>
    </message>
    <message>
        <source>Nur bei Wechsel
Anwesend/Abwesend</source>
        <translation>Nur bei Wechsel
Anwesend/Abwesend</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>inaktiv</source>
        <translation>inaktiv</translation>
    </message>
</context>
</TS>
