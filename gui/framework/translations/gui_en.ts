<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CZT_Gui_Control</name>
    <message>
        <source>Typ: %1</source>
        <translation>Type: %1</translation>
    </message>
    <message>
        <source>Deaktiviert</source>
        <translation>Deactivated</translation>
    </message>
    <message>
        <source>Statischer Text</source>
        <translation>Static text</translation>
    </message>
    <message>
        <source>Wertanzeige</source>
        <translation>Value display</translation>
    </message>
    <message>
        <source>IP Kamera - HTTP Bild</source>
        <translation>IP camera - HTTP image</translation>
    </message>
    <message>
        <source>IP Kamera - MJPEG (experimentell)</source>
        <translation>IP camera - MJPEG (experimental)</translation>
    </message>
    <message>
        <source>HTTP Seite</source>
        <translation>HTTP page</translation>
    </message>
    <message>
        <source>Grafik Anzeige statisch</source>
        <translation>Image display static</translation>
    </message>
    <message>
        <source>Grafik Anzeige ein/aus</source>
        <translation>Image display on/off</translation>
    </message>
    <message>
        <source>Füllstand</source>
        <translation>Fill level</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>Wert/Meldung</source>
        <translation>Value/message</translation>
    </message>
    <message>
        <source>Analoganzeige</source>
        <translation>Analogue gauge</translation>
    </message>
    <message>
        <source>Alarmanzeige</source>
        <translation>Alarm display</translation>
    </message>
    <message>
        <source>Grafik Anzeige GIF</source>
        <translation>Image display GIF</translation>
    </message>
    <message>
        <source>Grafik Anzeige Wert</source>
        <translation>Image display value</translation>
    </message>
    <message>
        <source>Button Flipswitch</source>
        <translation>Button flip switch</translation>
    </message>
    <message>
        <source>Schieberegler horizontal</source>
        <translation>Slider horizontal</translation>
    </message>
    <message>
        <source>Schieberegler vertikal</source>
        <translation>Slider vertical</translation>
    </message>
    <message>
        <source>Eingabefeld</source>
        <translation>Input field</translation>
    </message>
    <message>
        <source>Fortschrittanzeige horizontal</source>
        <translation>Progress bar horizontal</translation>
    </message>
    <message>
        <source>Fortschrittanzeige vertikal</source>
        <translation>Progress bar vertical</translation>
    </message>
    <message>
        <source>Rollo</source>
        <translation>Roller blind</translation>
    </message>
    <message>
        <source>Raffstore</source>
        <translation>Venetian blind</translation>
    </message>
    <message>
        <source>Dimmer Wert</source>
        <translation>Dimmer value</translation>
    </message>
    <message>
        <source>Schalter</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Seitenwechsel</source>
        <translation>Page change</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Istwert</source>
        <translation>Actual value</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation>Set point</translation>
    </message>
    <message>
        <source>Szene</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>IP Kamera (http)</source>
        <translation>IP camera (http)</translation>
    </message>
    <message>
        <source>Raumregler</source>
        <translation>Room controller</translation>
    </message>
    <message>
        <source>RGBW</source>
        <translation>RGBW</translation>
    </message>
    <message>
        <source>Button Schalten</source>
        <translation>Button switch</translation>
    </message>
    <message>
        <source>Button Seitenwechsel</source>
        <translation>Button page change</translation>
    </message>
    <message>
        <source>Button Gruppe</source>
        <translation>Button group</translation>
    </message>
    <message>
        <source>Button Url-Programmaufruf</source>
        <translation>Button URL/program call</translation>
    </message>
    <message>
        <source>Button Audio abspielen</source>
        <translation>Button play audio</translation>
    </message>
    <message>
        <source>Button Exit</source>
        <translation>Button exit</translation>
    </message>
    <message>
        <source>Popup Aufruf Mehrfach</source>
        <translation>Popup call multiple</translation>
    </message>
    <message>
        <source>Popup Container</source>
        <translation>Popup container</translation>
    </message>
    <message>
        <source>Popup Aufruf Einfach</source>
        <translation>Popup call single</translation>
    </message>
    <message>
        <source>Sprachumschaltung</source>
        <translation>Language switch</translation>
    </message>
    <message>
        <source>Logik Parameter</source>
        <translation>Logic parameter</translation>
    </message>
    <message>
        <source>IP Kamera (http) Snapshot</source>
        <translation>IP camera (http) snapshot</translation>
    </message>
    <message>
        <source>Dimmer +/-</source>
        <translation>Dimmer +/-</translation>
    </message>
    <message>
        <source>Uhr Gruppe</source>
        <translation>Clock group</translation>
    </message>
    <message>
        <source>Rahmen/Container</source>
        <translation>Frame/container</translation>
    </message>
    <message>
        <source>Seite Titel</source>
        <translation>Page title</translation>
    </message>
    <message>
        <source>Heizkreis</source>
        <translation>Heating circuit</translation>
    </message>
    <message>
        <source>Online Wetter (experimentell)</source>
        <translation>Online weather (experimental)</translation>
    </message>
    <message>
        <source>System Einstellungen</source>
        <translation>System settings</translation>
    </message>
    <message>
        <source>Szene Seite</source>
        <translation>Scene page</translation>
    </message>
    <message>
        <source>Jalousie</source>
        <translation>Blind</translation>
    </message>
    <message>
        <source>Seitenwechsel Slider</source>
        <translation>Page change slider</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Hausstatus</source>
        <translation>House state</translation>
    </message>
    <message>
        <source>Szene Gruppe</source>
        <translation>Scene group</translation>
    </message>
    <message>
        <source>High/Middle/Low/Off</source>
        <translation>High/Middle/Low/Off</translation>
    </message>
    <message>
        <source>Bewegungsmelder</source>
        <translation>Motion detector</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Beschattung</source>
        <translation>Shading</translation>
    </message>
    <message>
        <source>Seitenwechsel Gruppe</source>
        <translation>Page change group</translation>
    </message>
    <message>
        <source>Wetterstation Sicherheit</source>
        <translation>Weather station safety</translation>
    </message>
    <message>
        <source>Wetterstation Anzeige</source>
        <translation>Weather station display</translation>
    </message>
    <message>
        <source>Szene Einzel</source>
        <translation>Scene single</translation>
    </message>
    <message>
        <source>Codeschalter</source>
        <translation>Code switch</translation>
    </message>
    <message>
        <source>Raumregler KNX</source>
        <translation>Room controller KNX</translation>
    </message>
    <message>
        <source>Button universal</source>
        <translation>Button universal</translation>
    </message>
    <message>
        <source>RGBW Sequenz</source>
        <translation>RGBW sequence</translation>
    </message>
    <message>
        <source>Anwesenheit Sim. (experimentell)</source>
        <translation>Presence sim. (experimental)</translation>
    </message>
</context>
</TS>
