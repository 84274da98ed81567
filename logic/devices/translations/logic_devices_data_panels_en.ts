<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_JSON</name>
    <message>
        <source>Freigabe (optional)</source>
        <translation>Enable (optional)</translation>
    </message>
    <message>
        <source>IP Adresse</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Intervall s</source>
        <translation>Interval s</translation>
    </message>
    <message>
        <source>Tiemout Abfrage s</source>
        <translation>Query timeout s</translation>
    </message>
    <message>
        <source>Debug Level</source>
        <translation>Debug level</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Vorlage</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Authentification</source>
        <translation>Authentication</translation>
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
        <translation>Enable (optional)</translation>
    </message>
    <message>
        <source>IP Adresse</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Intervall s</source>
        <translation>Interval s</translation>
    </message>
    <message>
        <source>Tiemout Abfrage s</source>
        <translation>Query timeout s</translation>
    </message>
    <message>
        <source>Debug Level</source>
        <translation>Debug level</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Vorlage</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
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
        <translation>GetMeterRealtimeData, smart meter</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_JSON_Dlg</name>
    <message>
        <source>Daten</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Elsner</name>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Schnittstelle Manuell</source>
        <translation>Interface (manual)</translation>
    </message>
    <message>
        <source>Außentemperatur Grad</source>
        <translation>Outside temperature °C</translation>
    </message>
    <message>
        <source>Helligkeit Süd</source>
        <translation>Brightness south</translation>
    </message>
    <message>
        <source>Helligkeit West</source>
        <translation>Brightness west</translation>
    </message>
    <message>
        <source>Helligkeit Ost</source>
        <translation>Brightness east</translation>
    </message>
    <message>
        <source>Dämmerung 1/0</source>
        <translation>Dusk 1/0</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Daylight</translation>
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
        <translation>Rain 1/0</translation>
    </message>
    <message>
        <source>Kommunikationsfehler</source>
        <translation>Communication error</translation>
    </message>
    <message>
        <source>Helligkeit Maximum</source>
        <translation>Brightness maximum</translation>
    </message>
    <message>
        <source>Wochentag: 1-7</source>
        <translation>Weekday: 1-7</translation>
    </message>
    <message>
        <source>Datum: Tag</source>
        <translation>Date: day</translation>
    </message>
    <message>
        <source>Datum: Monat</source>
        <translation>Date: month</translation>
    </message>
    <message>
        <source>Datum: Jahr</source>
        <translation>Date: year</translation>
    </message>
    <message>
        <source>Uhrzeit: Std</source>
        <translation>Time: hour</translation>
    </message>
    <message>
        <source>Uhrzeit: Min</source>
        <translation>Time: minute</translation>
    </message>
    <message>
        <source>Uhrzeit: Sec</source>
        <translation>Time: second</translation>
    </message>
    <message>
        <source>Sommerzeit</source>
        <translation>Summer time</translation>
    </message>
    <message>
        <source>Azimut</source>
        <translation>Azimuth</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>Längengrad</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Breitengrad</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>KNX Datum</source>
        <translation>KNX date</translation>
    </message>
    <message>
        <source>KNX Zeit</source>
        <translation>KNX time</translation>
    </message>
    <message>
        <source>Zeitzone (1=AUT)</source>
        <translation>Time zone (1=AUT)</translation>
    </message>
    <message>
        <source>Sommer/Winterzeit korrigieren</source>
        <translation>Correct summer/winter time</translation>
    </message>
    <message>
        <source>Diagnoselevel</source>
        <translation>Diagnosis level</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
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
        <translation>Without GPS receiver</translation>
    </message>
    <message>
        <source>Mit GPS Empfänger</source>
        <translation>With GPS receiver</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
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
        <translation>Enable</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Kommunikationsfehler</source>
        <translation>Communication error</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Schnittstelle Manuell</source>
        <translation>Interface (manual)</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Anzahl Sicherungsbereiche</source>
        <translation>Number of security areas</translation>
    </message>
    <message>
        <source>Anzahl Meldebereiche</source>
        <translation>Number of reporting areas</translation>
    </message>
    <message>
        <source>Anzahl Meldergruppen</source>
        <translation>Number of detector groups</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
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
        <translation>Enable</translation>
    </message>
    <message>
        <source>Reset Fehler</source>
        <translation>Reset error</translation>
    </message>
    <message>
        <source>Kommunikationsfehler</source>
        <translation>Communication error</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Schnittstelle Manuell</source>
        <translation>Interface (manual)</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Anzahl Bereiche</source>
        <translation>Number of areas</translation>
    </message>
    <message>
        <source>Anzahl PG Ausgänge</source>
        <translation>Number of PG outputs</translation>
    </message>
    <message>
        <source>Anzahl Melder</source>
        <translation>Number of detectors</translation>
    </message>
    <message>
        <source>Diagnoselevel</source>
        <translation>Diagnosis level</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Zentral</source>
        <translation>Central</translation>
    </message>
    <message>
        <source>Kommunikationsfehler Anzahl</source>
        <translation>Communication errors count</translation>
    </message>
    <message>
        <source>Reset Kommunikationsfehler</source>
        <translation>Reset communication error</translation>
    </message>
    <message>
        <source>Scharf/Teilscharf/Unscharf</source>
        <translation>Armed/partly armed/disarmed</translation>
    </message>
    <message>
        <source>RM Scharf/Teilscharf/Unscharf</source>
        <translation>FB armed/partly armed/disarmed</translation>
    </message>
    <message>
        <source>RM B %1: S/TS/US</source>
        <translation>FB A %1: A/PA/D</translation>
    </message>
    <message>
        <source>Ausgänge PG</source>
        <translation>PG outputs</translation>
    </message>
    <message>
        <source>RM Ausgänge PG</source>
        <translation>FB PG outputs</translation>
    </message>
    <message>
        <source>RM Melder</source>
        <translation>FB detectors</translation>
    </message>
</context>
</TS>
