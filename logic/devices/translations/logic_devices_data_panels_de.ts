<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_JSON</name>
    <message>
        <source>Freigabe (optional)</source>
        <translation>Freigabe (optional)</translation>
    </message>
    <message>
        <source>IP Adresse</source>
        <translation>IP Adresse</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Intervall s</source>
        <translation>Intervall s</translation>
    </message>
    <message>
        <source>Tiemout Abfrage s</source>
        <translation>Tiemout Abfrage s</translation>
    </message>
    <message>
        <source>Debug Level</source>
        <translation>Debug Level</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Vorlage</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Adressen generieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Authentification</source>
        <translation>Authentification</translation>
    </message>
    <message>
        <source>AWATTAR</source>
        <translation>AWATTAR</translation>
    </message>
    <message>
        <source>World Time API</source>
        <translation>World Time API</translation>
    </message>
    <message>
        <source>Name:Password</source>
        <translation>Name:Password</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_WR_Fronius</name>
    <message>
        <source>Freigabe (optional)</source>
        <translation>Freigabe (optional)</translation>
    </message>
    <message>
        <source>IP Adresse</source>
        <translation>IP Adresse</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Intervall s</source>
        <translation>Intervall s</translation>
    </message>
    <message>
        <source>Tiemout Abfrage s</source>
        <translation>Tiemout Abfrage s</translation>
    </message>
    <message>
        <source>Debug Level</source>
        <translation>Debug Level</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Vorlage</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Adressen generieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>GetInverterRealtimeData, System</source>
        <translation>GetInverterRealtimeData, System</translation>
    </message>
    <message>
        <source>GetInverterRealtimeData, Device=1</source>
        <translation>GetInverterRealtimeData, Device=1</translation>
    </message>
    <message>
        <source>GetMeterRealtimeData</source>
        <translation>GetMeterRealtimeData</translation>
    </message>
    <message>
        <source>GetStorageRealtimeData.cgi System</source>
        <translation>GetStorageRealtimeData.cgi System</translation>
    </message>
    <message>
        <source>GetPowerFlowRealtimeData.fcgi</source>
        <translation>GetPowerFlowRealtimeData.fcgi</translation>
    </message>
    <message>
        <source>GetMeterRealtimeData, Smartmeter</source>
        <translation>GetMeterRealtimeData, Smartmeter</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_JSON_Dlg</name>
    <message>
        <source>Daten</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Elsner</name>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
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
        <source>Außentemperatur Grad</source>
        <translation>Außentemperatur Grad</translation>
    </message>
    <message>
        <source>Helligkeit Süd</source>
        <translation>Helligkeit Süd</translation>
    </message>
    <message>
        <source>Helligkeit West</source>
        <translation>Helligkeit West</translation>
    </message>
    <message>
        <source>Helligkeit Ost</source>
        <translation>Helligkeit Ost</translation>
    </message>
    <message>
        <source>Dämmerung 1/0</source>
        <translation>Dämmerung 1/0</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Tageslicht</translation>
    </message>
    <message>
        <source>Wind m/s</source>
        <translation>Wind m/s</translation>
    </message>
    <message>
        <source>Wind km/h</source>
        <translation>Wind km/h</translation>
    </message>
    <message>
        <source>Regen 1/0</source>
        <translation>Regen 1/0</translation>
    </message>
    <message>
        <source>Kommunikationsfehler</source>
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <source>Helligkeit Maximum</source>
        <translation>Helligkeit Maximum</translation>
    </message>
    <message>
        <source>Wochentag: 1-7</source>
        <translation>Wochentag: 1-7</translation>
    </message>
    <message>
        <source>Datum: Tag</source>
        <translation>Datum: Tag</translation>
    </message>
    <message>
        <source>Datum: Monat</source>
        <translation>Datum: Monat</translation>
    </message>
    <message>
        <source>Datum: Jahr</source>
        <translation>Datum: Jahr</translation>
    </message>
    <message>
        <source>Uhrzeit: Std</source>
        <translation>Uhrzeit: Std</translation>
    </message>
    <message>
        <source>Uhrzeit: Min</source>
        <translation>Uhrzeit: Min</translation>
    </message>
    <message>
        <source>Uhrzeit: Sec</source>
        <translation>Uhrzeit: Sec</translation>
    </message>
    <message>
        <source>Sommerzeit</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <source>Azimut</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>Längengrad</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <source>Breitengrad</source>
        <translation>Breitengrad</translation>
    </message>
    <message>
        <source>KNX Datum</source>
        <translation>KNX Datum</translation>
    </message>
    <message>
        <source>KNX Zeit</source>
        <translation>KNX Zeit</translation>
    </message>
    <message>
        <source>Zeitzone (1=AUT)</source>
        <translation>Zeitzone (1=AUT)</translation>
    </message>
    <message>
        <source>Sommer/Winterzeit korrigieren</source>
        <translation>Sommer/Winterzeit korrigieren</translation>
    </message>
    <message>
        <source>Diagnoselevel</source>
        <translation>Diagnoselevel</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>kLux</source>
        <translation>kLux</translation>
    </message>
    <message>
        <source>Lux</source>
        <translation>Lux</translation>
    </message>
    <message>
        <source>Ohne GPS Empfänger</source>
        <translation>Ohne GPS Empfänger</translation>
    </message>
    <message>
        <source>Mit GPS Empfänger</source>
        <translation>Mit GPS Empfänger</translation>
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
    <name>CZT_Logic_Control_ABI</name>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Kommunikationsfehler</source>
        <translation>Kommunikationsfehler</translation>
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
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Anzahl Sicherungsbereiche</source>
        <translation>Anzahl Sicherungsbereiche</translation>
    </message>
    <message>
        <source>Anzahl Meldebereiche</source>
        <translation>Anzahl Meldebereiche</translation>
    </message>
    <message>
        <source>Anzahl Meldergruppen</source>
        <translation>Anzahl Meldergruppen</translation>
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
    <name>CZT_Logic_Control_Jablotron</name>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Reset Fehler</source>
        <translation>Reset Fehler</translation>
    </message>
    <message>
        <source>Kommunikationsfehler</source>
        <translation>Kommunikationsfehler</translation>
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
        <source>Seriennummer</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Anzahl Bereiche</source>
        <translation>Anzahl Bereiche</translation>
    </message>
    <message>
        <source>Anzahl PG Ausgänge</source>
        <translation>Anzahl PG Ausgänge</translation>
    </message>
    <message>
        <source>Anzahl Melder</source>
        <translation>Anzahl Melder</translation>
    </message>
    <message>
        <source>Diagnoselevel</source>
        <translation>Diagnoselevel</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Adressen generieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Zentral</source>
        <translation>Zentral</translation>
    </message>
    <message>
        <source>Kommunikationsfehler Anzahl</source>
        <translation>Kommunikationsfehler Anzahl</translation>
    </message>
    <message>
        <source>Reset Kommunikationsfehler</source>
        <translation>Reset Kommunikationsfehler</translation>
    </message>
    <message>
        <source>Scharf/Teilscharf/Unscharf</source>
        <translation>Scharf/Teilscharf/Unscharf</translation>
    </message>
    <message>
        <source>RM Scharf/Teilscharf/Unscharf</source>
        <translation>RM Scharf/Teilscharf/Unscharf</translation>
    </message>
    <message>
        <source>RM B %1: S/TS/US</source>
        <translation>RM B %1: S/TS/US</translation>
    </message>
    <message>
        <source>Ausgänge PG</source>
        <translation>Ausgänge PG</translation>
    </message>
    <message>
        <source>RM Ausgänge PG</source>
        <translation>RM Ausgänge PG</translation>
    </message>
    <message>
        <source>RM Melder</source>
        <translation>RM Melder</translation>
    </message>
</context>
</TS>
