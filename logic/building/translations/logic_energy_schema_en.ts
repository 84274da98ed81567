<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Schema_00</name>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Temp. Puffer unten*</source>
        <translation>Temp. buffer bottom*</translation>
    </message>
    <message>
        <source>Temp. Puffer oben*</source>
        <translation>Temp. buffer top*</translation>
    </message>
    <message>
        <source>Temp. Vorlauf</source>
        <translation>Temp. flow</translation>
    </message>
    <message>
        <source>Sollwert*</source>
        <translation>Set point*</translation>
    </message>
    <message>
        <source>Anforderung</source>
        <translation>Demand</translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation>Pump</translation>
    </message>
    <message>
        <source>Sollwert (info)</source>
        <translation>Set point (info)</translation>
    </message>
    <message>
        <source>Hysterese Ein</source>
        <translation>Hysteresis on</translation>
    </message>
    <message>
        <source>Hysterese Aus</source>
        <translation>Hysteresis off</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Schema_01</name>
    <message>
        <source>Temp. Puffer unten*</source>
        <translation>Temp. buffer bottom*</translation>
    </message>
    <message>
        <source>Temp. Solar*</source>
        <translation>Temp. solar*</translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation>Pump</translation>
    </message>
    <message>
        <source>Regelung 0-100%</source>
        <translation>Control 0-100%</translation>
    </message>
    <message>
        <source>Max. Solar</source>
        <translation>Max. solar</translation>
    </message>
    <message>
        <source>Max. Puffer</source>
        <translation>Max. buffer</translation>
    </message>
    <message>
        <source>Min. Diff. Puffer-Solar Ein</source>
        <translation>Min. diff. buffer-solar on</translation>
    </message>
    <message>
        <source>Min. Diff. Puffer-Solar Aus</source>
        <translation>Min. diff. buffer-solar off</translation>
    </message>
    <message>
        <source>Regelung Verstärkung</source>
        <translation>Control gain</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Schema_02</name>
    <message>
        <source>Temp. Boiler</source>
        <translation>Temp. hot-water tank</translation>
    </message>
    <message>
        <source>Temp. Puffer</source>
        <translation>Temp. buffer</translation>
    </message>
    <message>
        <source>Temp. Solar</source>
        <translation>Temp. solar</translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation>Pump</translation>
    </message>
    <message>
        <source>Ventil Puffer</source>
        <translation>Buffer valve</translation>
    </message>
    <message>
        <source>Regelung 0-100%</source>
        <translation>Control 0-100%</translation>
    </message>
    <message>
        <source>Max. Solar</source>
        <translation>Max. solar</translation>
    </message>
    <message>
        <source>Max. Boiler</source>
        <translation>Max. hot-water tank</translation>
    </message>
    <message>
        <source>Max. Puffer</source>
        <translation>Max. buffer</translation>
    </message>
    <message>
        <source>Min. Diff. Puffer-Solar Ein</source>
        <translation>Min. diff. buffer-solar on</translation>
    </message>
    <message>
        <source>Min. Diff. Puffer-Solar Aus</source>
        <translation>Min. diff. buffer-solar off</translation>
    </message>
    <message>
        <source>Regelung Verstärkung</source>
        <translation>Control gain</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Schema_03</name>
    <message>
        <source>Temp. Puffer Unten</source>
        <translation>Temp. buffer bottom</translation>
    </message>
    <message>
        <source>Temp. Puffer Oben</source>
        <translation>Temp. buffer top</translation>
    </message>
    <message>
        <source>Temp. Solar</source>
        <translation>Temp. solar</translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation>Pump</translation>
    </message>
    <message>
        <source>Ventil Puffer Oben</source>
        <translation>Buffer top valve</translation>
    </message>
    <message>
        <source>Regelung 0-100%</source>
        <translation>Control 0-100%</translation>
    </message>
    <message>
        <source>Max. Solar</source>
        <translation>Max. solar</translation>
    </message>
    <message>
        <source>Max. Puffer</source>
        <translation>Max. buffer</translation>
    </message>
    <message>
        <source>Min. Diff. Puffer-Solar Ein</source>
        <translation>Min. diff. buffer-solar on</translation>
    </message>
    <message>
        <source>Min. Diff. Puffer-Solar Aus</source>
        <translation>Min. diff. buffer-solar off</translation>
    </message>
    <message>
        <source>Regelung Verstärkung</source>
        <translation>Control gain</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Schema_04</name>
    <message>
        <source>Temp. Solar 1</source>
        <translation>Temp. solar 1</translation>
    </message>
    <message>
        <source>Temp. Solar 2</source>
        <translation>Temp. solar 2</translation>
    </message>
    <message>
        <source>Temp. Boiler unten</source>
        <translation>Temp. hot-water tank bottom</translation>
    </message>
    <message>
        <source>Temp. Puffer unten</source>
        <translation>Temp. buffer bottom</translation>
    </message>
    <message>
        <source>Umschaltventil (1=Richtung Boiler)</source>
        <translation>Change-over valve (1=towards tank)</translation>
    </message>
    <message>
        <source>Pumpe Solar 1</source>
        <translation>Solar pump 1</translation>
    </message>
    <message>
        <source>Pumpe Solar 2</source>
        <translation>Solar pump 2</translation>
    </message>
    <message>
        <source>Max. Solar</source>
        <translation>Max. solar</translation>
    </message>
    <message>
        <source>Max. Puffer</source>
        <translation>Max. buffer</translation>
    </message>
    <message>
        <source>Max. Boiler</source>
        <translation>Max. hot-water tank</translation>
    </message>
    <message>
        <source>Differenz Puffer-Solar Ein</source>
        <translation>Difference buffer-solar on</translation>
    </message>
    <message>
        <source>Differenz Puffer-Solar Aus</source>
        <translation>Difference buffer-solar off</translation>
    </message>
    <message>
        <source>Differenz Boiler-Solar Ein</source>
        <translation>Difference tank-solar on</translation>
    </message>
    <message>
        <source>Differenz Boiler-Solar Aus</source>
        <translation>Difference tank-solar off</translation>
    </message>
    <message>
        <source>Umschaltung Boiler-&gt;Puffer s</source>
        <translation>Change-over tank-&gt;buffer s</translation>
    </message>
    <message>
        <source>Vorrang</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Boiler</source>
        <translation>Hot-water tank</translation>
    </message>
    <message>
        <source>Puffer</source>
        <translation>Buffer</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Schema_100_Rspv</name>
    <message>
        <source>Betriebsart (0=Aus,1=Filtern usw.)</source>
        <translation>Operating mode (0=off,1=filter etc.)</translation>
    </message>
    <message>
        <source>Ventil Position Erreicht</source>
        <translation>Valve position reached</translation>
    </message>
    <message>
        <source>Start Zyklus Filtern</source>
        <translation>Start filter cycle</translation>
    </message>
    <message>
        <source>Start Zyklus Rueckspülen)</source>
        <translation>Start backwash cycle)</translation>
    </message>
    <message>
        <source>Zeit filtern h</source>
        <translation>Filter time h</translation>
    </message>
    <message>
        <source>Zykl. Rückspülen Zeit Rückspülen</source>
        <translation>Cycl. backwash time</translation>
    </message>
    <message>
        <source>Zykl. Rückspülen Zeit Nachspülen</source>
        <translation>Cycl. backwash rinse time</translation>
    </message>
    <message>
        <source>1: Filtern</source>
        <translation>1: Filter</translation>
    </message>
    <message>
        <source>2: Entleeren</source>
        <translation>2: Drain</translation>
    </message>
    <message>
        <source>3: Geschlossen</source>
        <translation>3: Closed</translation>
    </message>
    <message>
        <source>4: Rückspülen</source>
        <translation>4: Backwash</translation>
    </message>
    <message>
        <source>5: Zirkulieren</source>
        <translation>5: Circulate</translation>
    </message>
    <message>
        <source>6: Nachspülen</source>
        <translation>6: Rinse</translation>
    </message>
    <message>
        <source>Filterpumpe</source>
        <translation>Filter pump</translation>
    </message>
    <message>
        <source>Timer (Info)</source>
        <translation>Timer (info)</translation>
    </message>
    <message>
        <source>Schritt (Info)</source>
        <translation>Step (info)</translation>
    </message>
    <message>
        <source>Zykl. Filtern Zeit</source>
        <translation>Cycl. filter time</translation>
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
    <name>CZT_Logic_Control_Schema_101_Wez_Boiler</name>
    <message>
        <source>Temp. Wärmeerzeuger</source>
        <translation>Temp. heat generator</translation>
    </message>
    <message>
        <source>Temp. Boiler oben</source>
        <translation>Temp. hot-water tank top</translation>
    </message>
    <message>
        <source>Temp. Boiler unten</source>
        <translation>Temp. hot-water tank bottom</translation>
    </message>
    <message>
        <source>Soll Heizbetrieb</source>
        <translation>Heating set point</translation>
    </message>
    <message>
        <source>Soll Warmwasserbetrieb</source>
        <translation>Hot-water set point</translation>
    </message>
    <message>
        <source>Soll Legionellenausheizung</source>
        <translation>Legionella heating set point</translation>
    </message>
    <message>
        <source>Freigabe Heizen</source>
        <translation>Enable heating</translation>
    </message>
    <message>
        <source>Freigabe Warmwasser</source>
        <translation>Enable hot water</translation>
    </message>
    <message>
        <source>Freigabe Legionellenausheizung</source>
        <translation>Enable legionella heating</translation>
    </message>
    <message>
        <source>Anforderung Kessel Bit</source>
        <translation>Boiler demand bit</translation>
    </message>
    <message>
        <source>Anforderung Kessel Temperatur</source>
        <translation>Boiler demand temperature</translation>
    </message>
    <message>
        <source>Anforderung Kessel Prozent</source>
        <translation>Boiler demand percent</translation>
    </message>
    <message>
        <source>Heizbetrieb aktiv</source>
        <translation>Heating active</translation>
    </message>
    <message>
        <source>Warmwasserbereitung aktiv</source>
        <translation>Hot-water heating active</translation>
    </message>
    <message>
        <source>Legionellenausheizung aktiv</source>
        <translation>Legionella heating active</translation>
    </message>
    <message>
        <source>Legionellenausheizung Zeit</source>
        <translation>Legionella heating time</translation>
    </message>
    <message>
        <source>Kessel Hysterese Ein</source>
        <translation>Boiler hysteresis on</translation>
    </message>
    <message>
        <source>Kessel Hysterese Aus</source>
        <translation>Boiler hysteresis off</translation>
    </message>
    <message>
        <source>Boiler Hysterese Ein</source>
        <translation>Hot-water tank hysteresis on</translation>
    </message>
    <message>
        <source>Boiler Hysterese Aus</source>
        <translation>Hot-water tank hysteresis off</translation>
    </message>
    <message>
        <source>Soll Überhöhung Heibetrieb</source>
        <translation>Set point raise heating</translation>
    </message>
    <message>
        <source>Soll Überhöhung Warmwasserbereitung</source>
        <translation>Set point raise hot water</translation>
    </message>
    <message>
        <source>Kessel Temperatur bei 100%</source>
        <translation>Boiler temperature at 100%</translation>
    </message>
    <message>
        <source>Legionellenausheizung Stunden</source>
        <translation>Legionella heating hours</translation>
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
    <name>CZT_Logic_Control_Schema_102_Beregnung</name>
    <message>
        <source>Anzahl Ventile</source>
        <translation>Number of valves</translation>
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
    <name>CZT_Logic_Energie_PV_Heizstab</name>
    <message>
        <source>Betriebsart(0=AUTO,1=E,2=A)*</source>
        <translation>Operating mode(0=AUTO,1=on,2=off)*</translation>
    </message>
    <message>
        <source>Ladung manuell</source>
        <translation>Manual charge</translation>
    </message>
    <message>
        <source>PV Überschuss*</source>
        <translation>PV surplus*</translation>
    </message>
    <message>
        <source>Boiler Sollwert*</source>
        <translation>Hot-water tank set point*</translation>
    </message>
    <message>
        <source>Boiler Istwert*</source>
        <translation>Hot-water tank actual value*</translation>
    </message>
    <message>
        <source>Steller 0-100%</source>
        <translation>Actuator 0-100%</translation>
    </message>
    <message>
        <source>1x Ladung (info)</source>
        <translation>1x charge (info)</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Hysteresis</translation>
    </message>
    <message>
        <source>Vertärkung P</source>
        <translation>Gain P</translation>
    </message>
    <message>
        <source>Restenergie</source>
        <translation>Remaining energy</translation>
    </message>
    <message>
        <source>Typ Überschuss</source>
        <translation>Surplus type</translation>
    </message>
    <message>
        <source>Überschuss ist plus</source>
        <translation>Surplus is positive</translation>
    </message>
    <message>
        <source>Überschuss ist minus</source>
        <translation>Surplus is negative</translation>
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
    <name>CZT_Logic_Energie_PV_Laufzeit</name>
    <message>
        <source>Betriebsart(0=AUTO,1=E,2=A)*</source>
        <translation>Operating mode(0=AUTO,1=on,2=off)*</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>PV Überschuss*</source>
        <translation>PV surplus*</translation>
    </message>
    <message>
        <source>Laufzeit Sollwert</source>
        <translation>Run time set point</translation>
    </message>
    <message>
        <source>Start Laufzeit man.</source>
        <translation>Start run time man.</translation>
    </message>
    <message>
        <source>Start man. (ODER)</source>
        <translation>Start man. (OR)</translation>
    </message>
    <message>
        <source>Reset Zeit</source>
        <translation>Reset time</translation>
    </message>
    <message>
        <source>Freigabe Verbraucher</source>
        <translation>Enable consumer</translation>
    </message>
    <message>
        <source>Laufzeit aktuell</source>
        <translation>Current run time</translation>
    </message>
    <message>
        <source>Laufzeit Rest</source>
        <translation>Run time left</translation>
    </message>
    <message>
        <source>Typ Überschuss</source>
        <translation>Surplus type</translation>
    </message>
    <message>
        <source>Restenergie</source>
        <translation>Remaining energy</translation>
    </message>
    <message>
        <source>Leistung Verbraucher</source>
        <translation>Consumer power</translation>
    </message>
    <message>
        <source>Zeit Zuschaltung</source>
        <translation>Switch-on time</translation>
    </message>
    <message>
        <source>Zeit Faktor</source>
        <translation>Time factor</translation>
    </message>
    <message>
        <source>Überschuss ist plus</source>
        <translation>Surplus is positive</translation>
    </message>
    <message>
        <source>Überschuss ist minus</source>
        <translation>Surplus is negative</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Hours</translation>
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
        <source>Start Laufzeit manuell</source>
        <translation>Start run time manually</translation>
    </message>
    <message>
        <source>Start manuell (ODER)</source>
        <translation>Start manually (OR)</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Energie_PV_Last</name>
    <message>
        <source>Betriebsart</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>Freigabe Vorgänger</source>
        <translation>Enable from predecessor</translation>
    </message>
    <message>
        <source>Überschuss*</source>
        <translation>Surplus*</translation>
    </message>
    <message>
        <source>Freigabe Verbraucher</source>
        <translation>Enable consumer</translation>
    </message>
    <message>
        <source>Freigabe Nachfolger</source>
        <translation>Enable successor</translation>
    </message>
    <message>
        <source>Zeit Zuschaltung</source>
        <translation>Switch-on time</translation>
    </message>
    <message>
        <source>Leistung Verbraucher</source>
        <translation>Consumer power</translation>
    </message>
    <message>
        <source>Restenergie</source>
        <translation>Remaining energy</translation>
    </message>
    <message>
        <source>Typ Überschuss</source>
        <translation>Surplus type</translation>
    </message>
    <message>
        <source>Überschuss ist plus</source>
        <translation>Surplus is positive</translation>
    </message>
    <message>
        <source>Überschuss ist minus</source>
        <translation>Surplus is negative</translation>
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
    <name>CZT_Logic_Energie_BWM_Einfach</name>
    <message>
        <source>Betriebsart(0=AUTO,1=E,2=A)*</source>
        <translation>Operating mode(0=AUTO,1=on,2=off)*</translation>
    </message>
    <message>
        <source>Bewegungsmelder</source>
        <translation>Motion detector</translation>
    </message>
    <message>
        <source>Zeit Abschaltung</source>
        <translation>Switch-off time</translation>
    </message>
    <message>
        <source>Taster ein/aus</source>
        <translation>Push button on/off</translation>
    </message>
    <message>
        <source>Freigabe Verbraucher</source>
        <translation>Enable consumer</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Time left</translation>
    </message>
    <message>
        <source>Typ Bewegungsmelder</source>
        <translation>Motion detector type</translation>
    </message>
    <message>
        <source>Verhalten bei Automaktik</source>
        <translation>Behaviour in automatic</translation>
    </message>
    <message>
        <source>BWM 1 = Anwesend</source>
        <translation>Detector 1 = present</translation>
    </message>
    <message>
        <source>BWM 0 = Anwesend</source>
        <translation>Detector 0 = present</translation>
    </message>
    <message>
        <source>Ausgang Einschalten</source>
        <translation>Switch output on</translation>
    </message>
    <message>
        <source>Ausgang Ausschalten</source>
        <translation>Switch output off</translation>
    </message>
    <message>
        <source>keine Änderung</source>
        <translation>no change</translation>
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
    <name>CZT_Logic_Energie_Druckventil</name>
    <message>
        <source>Betriebsart(0=AUTO,1=E,2=A)*</source>
        <translation>Operating mode(0=AUTO,1=on,2=off)*</translation>
    </message>
    <message>
        <source>Auf/Zu</source>
        <translation>Open/close</translation>
    </message>
    <message>
        <source>Ventil auf/zu</source>
        <translation>Valve open/closed</translation>
    </message>
    <message>
        <source>Freigabe/Takt</source>
        <translation>Enable/cycle</translation>
    </message>
    <message>
        <source>Restzeit Takt</source>
        <translation>Cycle time left</translation>
    </message>
    <message>
        <source>Restzeit Laufzeit</source>
        <translation>Run time left</translation>
    </message>
    <message>
        <source>Taktzeit auf ein</source>
        <translation>Open cycle on time</translation>
    </message>
    <message>
        <source>Taktzeit auf aus</source>
        <translation>Open cycle off time</translation>
    </message>
    <message>
        <source>Taktzeit zu ein</source>
        <translation>Close cycle on time</translation>
    </message>
    <message>
        <source>Taktzeit zu aus</source>
        <translation>Close cycle off time</translation>
    </message>
    <message>
        <source>Laufzeit gesamt</source>
        <translation>Total run time</translation>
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
    <name>CZT_Logic_Energie_Aussenlicht</name>
    <message>
        <source>Betriebsart(0=AUTO,1=E,2=A)*</source>
        <translation>Operating mode(0=AUTO,1=on,2=off)*</translation>
    </message>
    <message>
        <source>Helligkeit Istwert</source>
        <translation>Brightness actual value</translation>
    </message>
    <message>
        <source>Helligkeit Grenzwert</source>
        <translation>Brightness limit</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Freigabe Verbraucher</source>
        <translation>Enable consumer</translation>
    </message>
    <message>
        <source>Helligkeit Hysterese +/-</source>
        <translation>Brightness hysteresis +/-</translation>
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
    <name>CZT_Logic_Energie_Beschattung_Einfach</name>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Windgeschwindigkeit</source>
        <translation>Wind speed</translation>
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
        <source>Grenzwert Azimut ein</source>
        <translation>Azimuth limit on</translation>
    </message>
    <message>
        <source>Grenzwert Elevation ein</source>
        <translation>Elevation limit on</translation>
    </message>
    <message>
        <source>Grenzwert Azimut aus</source>
        <translation>Azimuth limit off</translation>
    </message>
    <message>
        <source>Grenzwert Elevation aus</source>
        <translation>Elevation limit off</translation>
    </message>
    <message>
        <source>Korrektur S1</source>
        <translation>Correction S1</translation>
    </message>
    <message>
        <source>Korrektur S2</source>
        <translation>Correction S2</translation>
    </message>
    <message>
        <source>Korrektur S3</source>
        <translation>Correction S3</translation>
    </message>
    <message>
        <source>Pos Höhe Beschattung ein</source>
        <translation>Height position shading on</translation>
    </message>
    <message>
        <source>Pos Höhe Beschattung aus</source>
        <translation>Height position shading off</translation>
    </message>
    <message>
        <source>Pos Lamelle Beschattung aus</source>
        <translation>Slat position shading off</translation>
    </message>
    <message>
        <source>Soll Beschattung Höhe</source>
        <translation>Shading height set point</translation>
    </message>
    <message>
        <source>Soll Beschattung Lamelle</source>
        <translation>Shading slat set point</translation>
    </message>
    <message>
        <source>Windsicherheit aktiv (info)</source>
        <translation>Wind safety active (info)</translation>
    </message>
    <message>
        <source>Automatik aktiv (info)</source>
        <translation>Automatic active (info)</translation>
    </message>
    <message>
        <source>Pos. Azimut Ok (info)</source>
        <translation>Azimuth position OK (info)</translation>
    </message>
    <message>
        <source>Pos. Elevation Ok (info)</source>
        <translation>Elevation position OK (info)</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Lamelle Breite</source>
        <translation>Slat width</translation>
    </message>
    <message>
        <source>Lamelle Abstand</source>
        <translation>Slat spacing</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Windsicherheit Grenzwert</source>
        <translation>Wind safety limit</translation>
    </message>
    <message>
        <source>Windsicherheit Hysterese -</source>
        <translation>Wind safety hysteresis -</translation>
    </message>
    <message>
        <source>Windsicherheit Zeit Rückstellung</source>
        <translation>Wind safety reset time</translation>
    </message>
    <message>
        <source>Zeit Nachstellung</source>
        <translation>Readjustment time</translation>
    </message>
    <message>
        <source>Aktion bei Beschattung aus</source>
        <translation>Action when shading ends</translation>
    </message>
    <message>
        <source>Jalousie/Raffstore</source>
        <translation>Venetian blind</translation>
    </message>
    <message>
        <source>Rollo</source>
        <translation>Roller shutter</translation>
    </message>
    <message>
        <source>Keine Aktion</source>
        <translation>No action</translation>
    </message>
    <message>
        <source>Position anfahren</source>
        <translation>Move to position</translation>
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
    <name>CZT_Logic_Energie_Konstantlicht</name>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Betriebsart*</source>
        <translation>Operating mode*</translation>
    </message>
    <message>
        <source>Helligkeit Istwert*</source>
        <translation>Brightness actual value*</translation>
    </message>
    <message>
        <source>Helligkeit Sollwert BA 1</source>
        <translation>Brightness set point mode 1</translation>
    </message>
    <message>
        <source>Helligkeit Sollwert BA 2</source>
        <translation>Brightness set point mode 2</translation>
    </message>
    <message>
        <source>Helligkeit Sollwert BA 3</source>
        <translation>Brightness set point mode 3</translation>
    </message>
    <message>
        <source>Helligkeit Sollwert BA 4</source>
        <translation>Brightness set point mode 4</translation>
    </message>
    <message>
        <source>Manuell Taster</source>
        <translation>Manual push button</translation>
    </message>
    <message>
        <source>Manuell Sollwert</source>
        <translation>Manual set point</translation>
    </message>
    <message>
        <source>Manuell Zeit</source>
        <translation>Manual time</translation>
    </message>
    <message>
        <source>Manuell aktiv</source>
        <translation>Manual active</translation>
    </message>
    <message>
        <source>Manuell Restzeit</source>
        <translation>Manual time left</translation>
    </message>
    <message>
        <source>Anzahl Gruppen</source>
        <translation>Number of groups</translation>
    </message>
    <message>
        <source>Verstärkung Faktor P</source>
        <translation>Gain factor P</translation>
    </message>
    <message>
        <source>Verstärkung Zeit I</source>
        <translation>Gain time I</translation>
    </message>
    <message>
        <source>Hysterese +/-</source>
        <translation>Hysteresis +/-</translation>
    </message>
    <message>
        <source>Manuell Taster Typ</source>
        <translation>Manual push button type</translation>
    </message>
    <message>
        <source>Flanke 0/1</source>
        <translation>Edge 0/1</translation>
    </message>
    <message>
        <source>Telegramm 1</source>
        <translation>Telegram 1</translation>
    </message>
    <message>
        <source>Telegramm 0</source>
        <translation>Telegram 0</translation>
    </message>
    <message>
        <source>Telegramm alle</source>
        <translation>Every telegram</translation>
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
        <source>Offset Ausgang</source>
        <translation>Output offset</translation>
    </message>
    <message>
        <source>Wert Ausgang</source>
        <translation>Output value</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
</context>
</TS>
