<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>ZT_Logic_Blind_Blocks</name>
    <message>
        <source>Langzeit</source>
        <translation>Langzeit</translation>
    </message>
    <message>
        <source>Kurzzeit</source>
        <translation>Kurzzeit</translation>
    </message>
    <message>
        <source>Höhe Wert</source>
        <translation>Höhe Wert</translation>
    </message>
    <message>
        <source>Lamelle Wert</source>
        <translation>Lamelle Wert</translation>
    </message>
    <message>
        <source>Auf</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Ab</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>RM Höhe Wert</source>
        <translation>RM Höhe Wert</translation>
    </message>
    <message>
        <source>RM Lamelle Wert</source>
        <translation>RM Lamelle Wert</translation>
    </message>
    <message>
        <source>Laufzeit Höhe</source>
        <translation>Laufzeit Höhe</translation>
    </message>
    <message>
        <source>Laufzeit Lamelle</source>
        <translation>Laufzeit Lamelle</translation>
    </message>
    <message>
        <source>Laufzeit Kurzzeit</source>
        <translation>Laufzeit Kurzzeit</translation>
    </message>
    <message>
        <source>Überfahren</source>
        <translation>Überfahren</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Adressen generieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_RGB</name>
    <message>
        <source>Farbnummer</source>
        <translation>Farbnummer</translation>
    </message>
    <message>
        <source>Farbe speichern</source>
        <translation>Farbe speichern</translation>
    </message>
    <message>
        <source>Farbe laden</source>
        <translation>Farbe laden</translation>
    </message>
    <message>
        <source>Ablauf Start</source>
        <translation>Ablauf Start</translation>
    </message>
    <message>
        <source>Zeit Farbe</source>
        <translation>Zeit Farbe</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Dimmzeit</source>
        <translation>Dimmzeit</translation>
    </message>
    <message>
        <source>Anzahl Farben</source>
        <translation>Anzahl Farben</translation>
    </message>
    <message>
        <source>Ausgänge immer aktualisieren</source>
        <translation>Ausgänge immer aktualisieren</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Adressen generieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Alarmanzeige</name>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Reset Alarm</source>
        <translation>Reset Alarm</translation>
    </message>
    <message>
        <source>Reset Zähler</source>
        <translation>Reset Zähler</translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation>Alarm Status</translation>
    </message>
    <message>
        <source>Alarm Anzahl</source>
        <translation>Alarm Anzahl</translation>
    </message>
    <message>
        <source>Alarm Reset</source>
        <translation>Alarm Reset</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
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
        <source>Adressen generieren</source>
        <translation>Adressen generieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Sentiotec</name>
    <message>
        <source>Freigabe (optional)</source>
        <translation>Freigabe (optional)</translation>
    </message>
    <message>
        <source>Sauna ein/aus</source>
        <translation>Sauna ein/aus</translation>
    </message>
    <message>
        <source>Sauna Temperatur</source>
        <translation>Sauna Temperatur</translation>
    </message>
    <message>
        <source>Verdampfer ein/aus</source>
        <translation>Verdampfer ein/aus</translation>
    </message>
    <message>
        <source>Verdampfer Temperatur</source>
        <translation>Verdampfer Temperatur</translation>
    </message>
    <message>
        <source>Licht ein/aus</source>
        <translation>Licht ein/aus</translation>
    </message>
    <message>
        <source>Licht Wert</source>
        <translation>Licht Wert</translation>
    </message>
    <message>
        <source>Lüfter ein/aus</source>
        <translation>Lüfter ein/aus</translation>
    </message>
    <message>
        <source>Lüfter Wert</source>
        <translation>Lüfter Wert</translation>
    </message>
    <message>
        <source>Zusatzausgang ein/aus</source>
        <translation>Zusatzausgang ein/aus</translation>
    </message>
    <message>
        <source>Zusatzausgang Wert</source>
        <translation>Zusatzausgang Wert</translation>
    </message>
    <message>
        <source>Vorwahlzeit ein/aus</source>
        <translation>Vorwahlzeit ein/aus</translation>
    </message>
    <message>
        <source>Vorwahlzeit Wert</source>
        <translation>Vorwahlzeit Wert</translation>
    </message>
    <message>
        <source>Benutzerprogramme ein/aus</source>
        <translation>Benutzerprogramme ein/aus</translation>
    </message>
    <message>
        <source>Benutzerprogramme Wert</source>
        <translation>Benutzerprogramme Wert</translation>
    </message>
    <message>
        <source>Heizzeitbegrenzung Wert</source>
        <translation>Heizzeitbegrenzung Wert</translation>
    </message>
    <message>
        <source>Kommunikationsfehler</source>
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <source>Status Sauna ein/aus</source>
        <translation>Status Sauna ein/aus</translation>
    </message>
    <message>
        <source>Status Sauna Temperatur</source>
        <translation>Status Sauna Temperatur</translation>
    </message>
    <message>
        <source>Status Verdampfer ein/aus</source>
        <translation>Status Verdampfer ein/aus</translation>
    </message>
    <message>
        <source>Status Verdampfer Temperatur</source>
        <translation>Status Verdampfer Temperatur</translation>
    </message>
    <message>
        <source>Status Licht ein/aus</source>
        <translation>Status Licht ein/aus</translation>
    </message>
    <message>
        <source>Status Licht Wert</source>
        <translation>Status Licht Wert</translation>
    </message>
    <message>
        <source>Status Lüfter ein/aus</source>
        <translation>Status Lüfter ein/aus</translation>
    </message>
    <message>
        <source>Status Lüfter Wert</source>
        <translation>Status Lüfter Wert</translation>
    </message>
    <message>
        <source>Status Zusatzausgang ein/aus</source>
        <translation>Status Zusatzausgang ein/aus</translation>
    </message>
    <message>
        <source>Status Zusatzausgang Wert</source>
        <translation>Status Zusatzausgang Wert</translation>
    </message>
    <message>
        <source>Status Vorwahlzeit ein/aus</source>
        <translation>Status Vorwahlzeit ein/aus</translation>
    </message>
    <message>
        <source>Status Vorwahlzeit Wert</source>
        <translation>Status Vorwahlzeit Wert</translation>
    </message>
    <message>
        <source>Status Benutzerprogramme ein/aus</source>
        <translation>Status Benutzerprogramme ein/aus</translation>
    </message>
    <message>
        <source>Status Benutzerprogramme Wert</source>
        <translation>Status Benutzerprogramme Wert</translation>
    </message>
    <message>
        <source>Status Heizzeitbegrenzung Wert</source>
        <translation>Status Heizzeitbegrenzung Wert</translation>
    </message>
    <message>
        <source>Status Ofentemperatur</source>
        <translation>Status Ofentemperatur</translation>
    </message>
    <message>
        <source>Status Banktemperatur</source>
        <translation>Status Banktemperatur</translation>
    </message>
    <message>
        <source>Status Feuchte</source>
        <translation>Status Feuchte</translation>
    </message>
    <message>
        <source>Status Folientemperatur</source>
        <translation>Status Folientemperatur</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Schnittstelle Manuell</source>
        <translation>Schnittstelle Manuell</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Adressen generieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
</TS>
