<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Base</name>
    <message>
        <source>Keine Logik mit dem Bedienelement verknüpft. Klicken Sie mit der rechten maustaste auf das Bedienelement und verknüpfen es mit einer entsprechenden Logik.</source>
        <translation>No logic block is linked to this control. Right-click the control and link it to a matching logic block.</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Button</name>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Hintergrund aus</source>
        <translation>Background off</translation>
    </message>
    <message>
        <source>Hintergrund ein</source>
        <translation>Background on</translation>
    </message>
    <message>
        <source>Icon aus</source>
        <translation>Icon off</translation>
    </message>
    <message>
        <source>Icon ein</source>
        <translation>Icon on</translation>
    </message>
    <message>
        <source>Nur Ein Wert</source>
        <translation>On value only</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Schaltadresse</source>
        <translation>Switch address</translation>
    </message>
    <message>
        <source>Schaltadresse RM</source>
        <translation>Switch address feedback</translation>
    </message>
    <message>
        <source>Schrift aus</source>
        <translation>Text off</translation>
    </message>
    <message>
        <source>Schrift ein</source>
        <translation>Text on</translation>
    </message>
    <message>
        <source>Taster</source>
        <translation>Push button</translation>
    </message>
    <message>
        <source>Text Aus</source>
        <translation>Text off</translation>
    </message>
    <message>
        <source>Text Ein</source>
        <translation>Text on</translation>
    </message>
    <message>
        <source>Umschalten Ein/Aus Wert</source>
        <translation>Toggle on/off value</translation>
    </message>
    <message>
        <source>Umschalten Toggeln</source>
        <translation>Toggle</translation>
    </message>
    <message>
        <source>Wert aus</source>
        <translation>Value off</translation>
    </message>
    <message>
        <source>Wert ein</source>
        <translation>Value on</translation>
    </message>
    <message>
        <source>Wertänderung
ignorieren</source>
        <translation>Ignore value
changes</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Dimmer</name>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Bedienelement</source>
        <translation>Control</translation>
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
        <source>Icon aus</source>
        <translation>Icon off</translation>
    </message>
    <message>
        <source>Icon ein</source>
        <translation>Icon on</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ Hausstatus Dimmer vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus Dimmer an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>There are no logic blocks of type house-state dimmer. Create logic blocks of type house-state dimmer first, then link them to controls.</translation>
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
        <source>Ring Grad. Begin</source>
        <translation>Ring gradient start</translation>
    </message>
    <message>
        <source>Ring Grad. Ende</source>
        <translation>Ring gradient end</translation>
    </message>
    <message>
        <source>Ring Hintergrund</source>
        <translation>Ring background</translation>
    </message>
    <message>
        <source>Schalten</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Schalten RM</source>
        <translation>Switch feedback</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Text/line</translation>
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
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Wert RM</source>
        <translation>Value feedback</translation>
    </message>
    <message>
        <source>Zeit Popup</source>
        <translation>Popup time</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Hausstatus</name>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>On</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Popup_Hausstatus_Brush</name>
    <message>
        <source>Die Einstellungen der Logik wurden noch nicht von der Steuerung empfangen. Es wurde nichts gespeichert.</source>
        <translation>The logic block&apos;s settings have not been received from the controller yet. Nothing was saved.</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>No connection to the controller</translation>
    </message>
    <message>
        <source>Lade Daten
Bitte warten
...</source>
        <translation>Loading data
Please wait
...</translation>
    </message>
    <message>
        <source>Nur bei Wechsel
Anwesend/Abwesend</source>
        <translation>Only on change
present/absent</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>active</translation>
    </message>
    <message>
        <source>inaktiv</source>
        <translation>inactive</translation>
    </message>
</context>
</TS>
