<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CZT_Gui_Control</name>
    <message>
        <source>Typ: %1</source>
        <translation>Typ: %1</translation>
    </message>
    <message>
        <source>Deaktiviert</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Statischer Text</source>
        <translation>Statischer Text</translation>
    </message>
    <message>
        <source>Wertanzeige</source>
        <translation>Wertanzeige</translation>
    </message>
    <message>
        <source>IP Kamera - HTTP Bild</source>
        <translation>IP Kamera - HTTP Bild</translation>
    </message>
    <message>
        <source>IP Kamera - MJPEG (experimentell)</source>
        <translation>IP Kamera - MJPEG (experimentell)</translation>
    </message>
    <message>
        <source>HTTP Seite</source>
        <translation>HTTP Seite</translation>
    </message>
    <message>
        <source>Grafik Anzeige statisch</source>
        <translation>Grafik Anzeige statisch</translation>
    </message>
    <message>
        <source>Grafik Anzeige ein/aus</source>
        <translation>Grafik Anzeige ein/aus</translation>
    </message>
    <message>
        <source>Füllstand</source>
        <translation>Füllstand</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Wert/Meldung</source>
        <translation>Wert/Meldung</translation>
    </message>
    <message>
        <source>Analoganzeige</source>
        <translation>Analoganzeige</translation>
    </message>
    <message>
        <source>Alarmanzeige</source>
        <translation>Alarmanzeige</translation>
    </message>
    <message>
        <source>Grafik Anzeige GIF</source>
        <translation>Grafik Anzeige GIF</translation>
    </message>
    <message>
        <source>Grafik Anzeige Wert</source>
        <translation>Grafik Anzeige Wert</translation>
    </message>
    <message>
        <source>Button Flipswitch</source>
        <translation>Button Flipswitch</translation>
    </message>
    <message>
        <source>Schieberegler horizontal</source>
        <translation>Schieberegler horizontal</translation>
    </message>
    <message>
        <source>Schieberegler vertikal</source>
        <translation>Schieberegler vertikal</translation>
    </message>
    <message>
        <source>Eingabefeld</source>
        <translation>Eingabefeld</translation>
    </message>
    <message>
        <source>Fortschrittanzeige horizontal</source>
        <translation>Fortschrittanzeige horizontal</translation>
    </message>
    <message>
        <source>Fortschrittanzeige vertikal</source>
        <translation>Fortschrittanzeige vertikal</translation>
    </message>
    <message>
        <source>Rollo</source>
        <translation>Rollo</translation>
    </message>
    <message>
        <source>Raffstore</source>
        <translation>Raffstore</translation>
    </message>
    <message>
        <source>Dimmer Wert</source>
        <translation>Dimmer Wert</translation>
    </message>
    <message>
        <source>Schalter</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>Seitenwechsel</source>
        <translation>Seitenwechsel</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Istwert</source>
        <translation>Istwert</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation>Sollwert</translation>
    </message>
    <message>
        <source>Szene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>IP Kamera (http)</source>
        <translation>IP Kamera (http)</translation>
    </message>
    <message>
        <source>Raumregler</source>
        <translation>Raumregler</translation>
    </message>
    <message>
        <source>RGBW</source>
        <translation>RGBW</translation>
    </message>
    <message>
        <source>Button Schalten</source>
        <translation>Button Schalten</translation>
    </message>
    <message>
        <source>Button Seitenwechsel</source>
        <translation>Button Seitenwechsel</translation>
    </message>
    <message>
        <source>Button Gruppe</source>
        <translation>Button Gruppe</translation>
    </message>
    <message>
        <source>Button Url-Programmaufruf</source>
        <translation>Button Url-Programmaufruf</translation>
    </message>
    <message>
        <source>Button Audio abspielen</source>
        <translation>Button Audio abspielen</translation>
    </message>
    <message>
        <source>Button Exit</source>
        <translation>Button Exit</translation>
    </message>
    <message>
        <source>Popup Aufruf Mehrfach</source>
        <translation>Popup Aufruf Mehrfach</translation>
    </message>
    <message>
        <source>Popup Container</source>
        <translation>Popup Container</translation>
    </message>
    <message>
        <source>Popup Aufruf Einfach</source>
        <translation>Popup Aufruf Einfach</translation>
    </message>
    <message>
        <source>Sprachumschaltung</source>
        <translation>Sprachumschaltung</translation>
    </message>
    <message>
        <source>Logik Parameter</source>
        <translation>Logik Parameter</translation>
    </message>
    <message>
        <source>IP Kamera (http) Snapshot</source>
        <translation>IP Kamera (http) Snapshot</translation>
    </message>
    <message>
        <source>Dimmer +/-</source>
        <translation>Dimmer +/-</translation>
    </message>
    <message>
        <source>Uhr Gruppe</source>
        <translation>Uhr Gruppe</translation>
    </message>
    <message>
        <source>Rahmen/Container</source>
        <translation>Rahmen/Container</translation>
    </message>
    <message>
        <source>Seite Titel</source>
        <translation>Seite Titel</translation>
    </message>
    <message>
        <source>Heizkreis</source>
        <translation>Heizkreis</translation>
    </message>
    <message>
        <source>Online Wetter (experimentell)</source>
        <translation>Online Wetter (experimentell)</translation>
    </message>
    <message>
        <source>System Einstellungen</source>
        <translation>System Einstellungen</translation>
    </message>
    <message>
        <source>Szene Seite</source>
        <translation>Szene Seite</translation>
    </message>
    <message>
        <source>Jalousie</source>
        <translation>Jalousie</translation>
    </message>
    <message>
        <source>Seitenwechsel Slider</source>
        <translation>Seitenwechsel Slider</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Hausstatus</source>
        <translation>Hausstatus</translation>
    </message>
    <message>
        <source>Szene Gruppe</source>
        <translation>Szene Gruppe</translation>
    </message>
    <message>
        <source>High/Middle/Low/Off</source>
        <translation>High/Middle/Low/Off</translation>
    </message>
    <message>
        <source>Bewegungsmelder</source>
        <translation>Bewegungsmelder</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Beschattung</source>
        <translation>Beschattung</translation>
    </message>
    <message>
        <source>Seitenwechsel Gruppe</source>
        <translation>Seitenwechsel Gruppe</translation>
    </message>
    <message>
        <source>Wetterstation Sicherheit</source>
        <translation>Wetterstation Sicherheit</translation>
    </message>
    <message>
        <source>Wetterstation Anzeige</source>
        <translation>Wetterstation Anzeige</translation>
    </message>
    <message>
        <source>Szene Einzel</source>
        <translation>Szene Einzel</translation>
    </message>
    <message>
        <source>Codeschalter</source>
        <translation>Codeschalter</translation>
    </message>
    <message>
        <source>Raumregler KNX</source>
        <translation>Raumregler KNX</translation>
    </message>
    <message>
        <source>Button universal</source>
        <translation>Button universal</translation>
    </message>
    <message>
        <source>RGBW Sequenz</source>
        <translation>RGBW Sequenz</translation>
    </message>
    <message>
        <source>Anwesenheit Sim. (experimentell)</source>
        <translation>Anwesenheit Sim. (experimentell)</translation>
    </message>
</context>
</TS>
