<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Ekey</name>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Befehl</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>ID Terminal</source>
        <translation>ID Terminal</translation>
    </message>
    <message>
        <source>ID Relais</source>
        <translation>ID Relais</translation>
    </message>
    <message>
        <source>ID Benutzer</source>
        <translation>ID Benutzer</translation>
    </message>
    <message>
        <source>ID Person</source>
        <translation>ID Person</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Finger</translation>
    </message>
    <message>
        <source>GUID Puls*</source>
        <translation>GUID Puls*</translation>
    </message>
    <message>
        <source>GUID*</source>
        <translation>GUID*</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Puls*</source>
        <translation>Puls*</translation>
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
    <name>CZT_Logic_Control_Ekey_Aktion_Einfach</name>
    <message>
        <source>GUID Puls*</source>
        <translation>GUID Puls*</translation>
    </message>
    <message>
        <source>GUID*</source>
        <translation>GUID*</translation>
    </message>
    <message>
        <source>Freigabe (optional)</source>
        <translation>Freigabe (optional)</translation>
    </message>
    <message>
        <source>Aktion</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Pulszeit</source>
        <translation>Pulszeit</translation>
    </message>
    <message>
        <source>Wert ein</source>
        <translation>Wert ein</translation>
    </message>
    <message>
        <source>Wert aus</source>
        <translation>Wert aus</translation>
    </message>
    <message>
        <source>GUID 0</source>
        <translation>GUID 0</translation>
    </message>
    <message>
        <source>GUID 1</source>
        <translation>GUID 1</translation>
    </message>
    <message>
        <source>GUID 2</source>
        <translation>GUID 2</translation>
    </message>
    <message>
        <source>GUID 3</source>
        <translation>GUID 3</translation>
    </message>
    <message>
        <source>GUID 4</source>
        <translation>GUID 4</translation>
    </message>
    <message>
        <source>GUID 5</source>
        <translation>GUID 5</translation>
    </message>
    <message>
        <source>GUID 6</source>
        <translation>GUID 6</translation>
    </message>
    <message>
        <source>GUID 7</source>
        <translation>GUID 7</translation>
    </message>
    <message>
        <source>GUID 8</source>
        <translation>GUID 8</translation>
    </message>
    <message>
        <source>GUID 9</source>
        <translation>GUID 9</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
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
    <name>CZT_Logic_Control_Keba</name>
    <message>
        <source>Betriebsart*</source>
        <translation>Betriebsart*</translation>
    </message>
    <message>
        <source>Freigabe Autom.</source>
        <translation>Freigabe Autom.</translation>
    </message>
    <message>
        <source>Ladestrom manuell A</source>
        <translation>Ladestrom manuell A</translation>
    </message>
    <message>
        <source>PV Überschuss*</source>
        <translation>PV Überschuss*</translation>
    </message>
    <message>
        <source>Fehler 1</source>
        <translation>Fehler 1</translation>
    </message>
    <message>
        <source>Fehler 2</source>
        <translation>Fehler 2</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Stecker</source>
        <translation>Stecker</translation>
    </message>
    <message>
        <source>Enabls sys</source>
        <translation>Enabls sys</translation>
    </message>
    <message>
        <source>Enabls user</source>
        <translation>Enabls user</translation>
    </message>
    <message>
        <source>Strom Max. akt. A</source>
        <translation>Strom Max. akt. A</translation>
    </message>
    <message>
        <source>Strom akt. Wert %</source>
        <translation>Strom akt. Wert %</translation>
    </message>
    <message>
        <source>Strom Max. HW A</source>
        <translation>Strom Max. HW A</translation>
    </message>
    <message>
        <source>Strom Max. UDP A</source>
        <translation>Strom Max. UDP A</translation>
    </message>
    <message>
        <source>Strom Failsave A</source>
        <translation>Strom Failsave A</translation>
    </message>
    <message>
        <source>Zeit Failsave s</source>
        <translation>Zeit Failsave s</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Aktuelle Ladezeit s</source>
        <translation>Aktuelle Ladezeit s</translation>
    </message>
    <message>
        <source>Spannung L1 V</source>
        <translation>Spannung L1 V</translation>
    </message>
    <message>
        <source>Spannung L2 V</source>
        <translation>Spannung L2 V</translation>
    </message>
    <message>
        <source>Spannung L3 V</source>
        <translation>Spannung L3 V</translation>
    </message>
    <message>
        <source>Strom L1 A</source>
        <translation>Strom L1 A</translation>
    </message>
    <message>
        <source>Strom L2 A</source>
        <translation>Strom L2 A</translation>
    </message>
    <message>
        <source>Strom L3 A</source>
        <translation>Strom L3 A</translation>
    </message>
    <message>
        <source>Leistung W</source>
        <translation>Leistung W</translation>
    </message>
    <message>
        <source>Leistungsfaktor</source>
        <translation>Leistungsfaktor</translation>
    </message>
    <message>
        <source>Leistung aktuell Wh</source>
        <translation>Leistung aktuell Wh</translation>
    </message>
    <message>
        <source>Leistung gesamt Wh</source>
        <translation>Leistung gesamt Wh</translation>
    </message>
    <message>
        <source>Kommunikationsfehler</source>
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <source>Ladestrom Sollwert</source>
        <translation>Ladestrom Sollwert</translation>
    </message>
    <message>
        <source>IP Adresse</source>
        <translation>IP Adresse</translation>
    </message>
    <message>
        <source>Zeit Abfrage</source>
        <translation>Zeit Abfrage</translation>
    </message>
    <message>
        <source>Vertärkung P</source>
        <translation>Vertärkung P</translation>
    </message>
    <message>
        <source>Restenergie</source>
        <translation>Restenergie</translation>
    </message>
    <message>
        <source>Typ Überschuss</source>
        <translation>Typ Überschuss</translation>
    </message>
    <message>
        <source>Ladestrom Minimum A</source>
        <translation>Ladestrom Minimum A</translation>
    </message>
    <message>
        <source>Ladestrom Maximum A</source>
        <translation>Ladestrom Maximum A</translation>
    </message>
    <message>
        <source>Debug Level</source>
        <translation>Debug Level</translation>
    </message>
    <message>
        <source>Überschuss ist plus</source>
        <translation>Überschuss ist plus</translation>
    </message>
    <message>
        <source>Überschuss ist minus</source>
        <translation>Überschuss ist minus</translation>
    </message>
    <message>
        <source>Betriebsart(0=AUTO,1=E,2=A)</source>
        <translation>Betriebsart(0=AUTO,1=E,2=A)</translation>
    </message>
    <message>
        <source>PV Überschuss</source>
        <translation>PV Überschuss</translation>
    </message>
    <message>
        <source>Aktuelle Ladezeit h</source>
        <translation>Aktuelle Ladezeit h</translation>
    </message>
    <message>
        <source>PID Sollwert</source>
        <translation>PID Sollwert</translation>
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
    <name>CZT_Logic_Control_WR_Kostal</name>
    <message>
        <source>Freigabe (optional)</source>
        <translation>Freigabe (optional)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Gesamtenergie kWh</source>
        <translation>Gesamtenergie kWh</translation>
    </message>
    <message>
        <source>Tagesenergie kWh</source>
        <translation>Tagesenergie kWh</translation>
    </message>
    <message>
        <source>PV Leistung W</source>
        <translation>PV Leistung W</translation>
    </message>
    <message>
        <source>AC Leistung W</source>
        <translation>AC Leistung W</translation>
    </message>
    <message>
        <source>L1 Spannung V</source>
        <translation>L1 Spannung V</translation>
    </message>
    <message>
        <source>L1 Strom A</source>
        <translation>L1 Strom A</translation>
    </message>
    <message>
        <source>L1 Leistung W</source>
        <translation>L1 Leistung W</translation>
    </message>
    <message>
        <source>L2 Spannung V</source>
        <translation>L2 Spannung V</translation>
    </message>
    <message>
        <source>L2 Strom A</source>
        <translation>L2 Strom A</translation>
    </message>
    <message>
        <source>L2 Leistung W</source>
        <translation>L2 Leistung W</translation>
    </message>
    <message>
        <source>L3 Spannung V</source>
        <translation>L3 Spannung V</translation>
    </message>
    <message>
        <source>L3 Strom A</source>
        <translation>L3 Strom A</translation>
    </message>
    <message>
        <source>L3 Leistung W</source>
        <translation>L3 Leistung W</translation>
    </message>
    <message>
        <source>Status Wert</source>
        <translation>Status Wert</translation>
    </message>
    <message>
        <source>Status Störung</source>
        <translation>Status Störung</translation>
    </message>
    <message>
        <source>Status Code</source>
        <translation>Status Code</translation>
    </message>
    <message>
        <source>String 1 Spannung V</source>
        <translation>String 1 Spannung V</translation>
    </message>
    <message>
        <source>String 1 Strom A</source>
        <translation>String 1 Strom A</translation>
    </message>
    <message>
        <source>String 1 Leistung</source>
        <translation>String 1 Leistung</translation>
    </message>
    <message>
        <source>String 2 Spannung V</source>
        <translation>String 2 Spannung V</translation>
    </message>
    <message>
        <source>String 2 Strom A</source>
        <translation>String 2 Strom A</translation>
    </message>
    <message>
        <source>String 2 Leistung</source>
        <translation>String 2 Leistung</translation>
    </message>
    <message>
        <source>String 3 Spannung V</source>
        <translation>String 3 Spannung V</translation>
    </message>
    <message>
        <source>String 3 Strom A</source>
        <translation>String 3 Strom A</translation>
    </message>
    <message>
        <source>String 3 Leistung W</source>
        <translation>String 3 Leistung W</translation>
    </message>
    <message>
        <source>Verbindungsfehler</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>IP Adresse</source>
        <translation>IP Adresse</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Umrichter ID</source>
        <translation>Umrichter ID</translation>
    </message>
    <message>
        <source>Intervall s</source>
        <translation>Intervall s</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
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
