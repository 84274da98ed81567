<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Schema_00</name>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Temp. Puffer unten*</source>
        <translation>Temp. Puffer unten*</translation>
    </message>
    <message>
        <source>Temp. Puffer oben*</source>
        <translation>Temp. Puffer oben*</translation>
    </message>
    <message>
        <source>Temp. Vorlauf</source>
        <translation>Temp. Vorlauf</translation>
    </message>
    <message>
        <source>Sollwert*</source>
        <translation>Sollwert*</translation>
    </message>
    <message>
        <source>Anforderung</source>
        <translation>Anforderung</translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation>Pumpe</translation>
    </message>
    <message>
        <source>Sollwert (info)</source>
        <translation>Sollwert (info)</translation>
    </message>
    <message>
        <source>Hysterese Ein</source>
        <translation>Hysterese Ein</translation>
    </message>
    <message>
        <source>Hysterese Aus</source>
        <translation>Hysterese Aus</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Schema_01</name>
    <message>
        <source>Temp. Puffer unten*</source>
        <translation>Temp. Puffer unten*</translation>
    </message>
    <message>
        <source>Temp. Solar*</source>
        <translation>Temp. Solar*</translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation>Pumpe</translation>
    </message>
    <message>
        <source>Regelung 0-100%</source>
        <translation>Regelung 0-100%</translation>
    </message>
    <message>
        <source>Max. Solar</source>
        <translation>Max. Solar</translation>
    </message>
    <message>
        <source>Max. Puffer</source>
        <translation>Max. Puffer</translation>
    </message>
    <message>
        <source>Min. Diff. Puffer-Solar Ein</source>
        <translation>Min. Diff. Puffer-Solar Ein</translation>
    </message>
    <message>
        <source>Min. Diff. Puffer-Solar Aus</source>
        <translation>Min. Diff. Puffer-Solar Aus</translation>
    </message>
    <message>
        <source>Regelung Verstärkung</source>
        <translation>Regelung Verstärkung</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Schema_02</name>
    <message>
        <source>Temp. Boiler</source>
        <translation>Temp. Boiler</translation>
    </message>
    <message>
        <source>Temp. Puffer</source>
        <translation>Temp. Puffer</translation>
    </message>
    <message>
        <source>Temp. Solar</source>
        <translation>Temp. Solar</translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation>Pumpe</translation>
    </message>
    <message>
        <source>Ventil Puffer</source>
        <translation>Ventil Puffer</translation>
    </message>
    <message>
        <source>Regelung 0-100%</source>
        <translation>Regelung 0-100%</translation>
    </message>
    <message>
        <source>Max. Solar</source>
        <translation>Max. Solar</translation>
    </message>
    <message>
        <source>Max. Boiler</source>
        <translation>Max. Boiler</translation>
    </message>
    <message>
        <source>Max. Puffer</source>
        <translation>Max. Puffer</translation>
    </message>
    <message>
        <source>Min. Diff. Puffer-Solar Ein</source>
        <translation>Min. Diff. Puffer-Solar Ein</translation>
    </message>
    <message>
        <source>Min. Diff. Puffer-Solar Aus</source>
        <translation>Min. Diff. Puffer-Solar Aus</translation>
    </message>
    <message>
        <source>Regelung Verstärkung</source>
        <translation>Regelung Verstärkung</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Schema_03</name>
    <message>
        <source>Temp. Puffer Unten</source>
        <translation>Temp. Puffer Unten</translation>
    </message>
    <message>
        <source>Temp. Puffer Oben</source>
        <translation>Temp. Puffer Oben</translation>
    </message>
    <message>
        <source>Temp. Solar</source>
        <translation>Temp. Solar</translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation>Pumpe</translation>
    </message>
    <message>
        <source>Ventil Puffer Oben</source>
        <translation>Ventil Puffer Oben</translation>
    </message>
    <message>
        <source>Regelung 0-100%</source>
        <translation>Regelung 0-100%</translation>
    </message>
    <message>
        <source>Max. Solar</source>
        <translation>Max. Solar</translation>
    </message>
    <message>
        <source>Max. Puffer</source>
        <translation>Max. Puffer</translation>
    </message>
    <message>
        <source>Min. Diff. Puffer-Solar Ein</source>
        <translation>Min. Diff. Puffer-Solar Ein</translation>
    </message>
    <message>
        <source>Min. Diff. Puffer-Solar Aus</source>
        <translation>Min. Diff. Puffer-Solar Aus</translation>
    </message>
    <message>
        <source>Regelung Verstärkung</source>
        <translation>Regelung Verstärkung</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Schema_04</name>
    <message>
        <source>Temp. Solar 1</source>
        <translation>Temp. Solar 1</translation>
    </message>
    <message>
        <source>Temp. Solar 2</source>
        <translation>Temp. Solar 2</translation>
    </message>
    <message>
        <source>Temp. Boiler unten</source>
        <translation>Temp. Boiler unten</translation>
    </message>
    <message>
        <source>Temp. Puffer unten</source>
        <translation>Temp. Puffer unten</translation>
    </message>
    <message>
        <source>Umschaltventil (1=Richtung Boiler)</source>
        <translation>Umschaltventil (1=Richtung Boiler)</translation>
    </message>
    <message>
        <source>Pumpe Solar 1</source>
        <translation>Pumpe Solar 1</translation>
    </message>
    <message>
        <source>Pumpe Solar 2</source>
        <translation>Pumpe Solar 2</translation>
    </message>
    <message>
        <source>Max. Solar</source>
        <translation>Max. Solar</translation>
    </message>
    <message>
        <source>Max. Puffer</source>
        <translation>Max. Puffer</translation>
    </message>
    <message>
        <source>Max. Boiler</source>
        <translation>Max. Boiler</translation>
    </message>
    <message>
        <source>Differenz Puffer-Solar Ein</source>
        <translation>Differenz Puffer-Solar Ein</translation>
    </message>
    <message>
        <source>Differenz Puffer-Solar Aus</source>
        <translation>Differenz Puffer-Solar Aus</translation>
    </message>
    <message>
        <source>Differenz Boiler-Solar Ein</source>
        <translation>Differenz Boiler-Solar Ein</translation>
    </message>
    <message>
        <source>Differenz Boiler-Solar Aus</source>
        <translation>Differenz Boiler-Solar Aus</translation>
    </message>
    <message>
        <source>Umschaltung Boiler-&gt;Puffer s</source>
        <translation>Umschaltung Boiler-&gt;Puffer s</translation>
    </message>
    <message>
        <source>Vorrang</source>
        <translation>Vorrang</translation>
    </message>
    <message>
        <source>Boiler</source>
        <translation>Boiler</translation>
    </message>
    <message>
        <source>Puffer</source>
        <translation>Puffer</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Schema_100_Rspv</name>
    <message>
        <source>Betriebsart (0=Aus,1=Filtern usw.)</source>
        <translation>Betriebsart (0=Aus,1=Filtern usw.)</translation>
    </message>
    <message>
        <source>Ventil Position Erreicht</source>
        <translation>Ventil Position Erreicht</translation>
    </message>
    <message>
        <source>Start Zyklus Filtern</source>
        <translation>Start Zyklus Filtern</translation>
    </message>
    <message>
        <source>Start Zyklus Rueckspülen)</source>
        <translation>Start Zyklus Rueckspülen)</translation>
    </message>
    <message>
        <source>Zeit filtern h</source>
        <translation>Zeit filtern h</translation>
    </message>
    <message>
        <source>Zykl. Rückspülen Zeit Rückspülen</source>
        <translation>Zykl. Rückspülen Zeit Rückspülen</translation>
    </message>
    <message>
        <source>Zykl. Rückspülen Zeit Nachspülen</source>
        <translation>Zykl. Rückspülen Zeit Nachspülen</translation>
    </message>
    <message>
        <source>1: Filtern</source>
        <translation>1: Filtern</translation>
    </message>
    <message>
        <source>2: Entleeren</source>
        <translation>2: Entleeren</translation>
    </message>
    <message>
        <source>3: Geschlossen</source>
        <translation>3: Geschlossen</translation>
    </message>
    <message>
        <source>4: Rückspülen</source>
        <translation>4: Rückspülen</translation>
    </message>
    <message>
        <source>5: Zirkulieren</source>
        <translation>5: Zirkulieren</translation>
    </message>
    <message>
        <source>6: Nachspülen</source>
        <translation>6: Nachspülen</translation>
    </message>
    <message>
        <source>Filterpumpe</source>
        <translation>Filterpumpe</translation>
    </message>
    <message>
        <source>Timer (Info)</source>
        <translation>Timer (Info)</translation>
    </message>
    <message>
        <source>Schritt (Info)</source>
        <translation>Schritt (Info)</translation>
    </message>
    <message>
        <source>Zykl. Filtern Zeit</source>
        <translation>Zykl. Filtern Zeit</translation>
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
    <name>CZT_Logic_Control_Schema_101_Wez_Boiler</name>
    <message>
        <source>Temp. Wärmeerzeuger</source>
        <translation>Temp. Wärmeerzeuger</translation>
    </message>
    <message>
        <source>Temp. Boiler oben</source>
        <translation>Temp. Boiler oben</translation>
    </message>
    <message>
        <source>Temp. Boiler unten</source>
        <translation>Temp. Boiler unten</translation>
    </message>
    <message>
        <source>Soll Heizbetrieb</source>
        <translation>Soll Heizbetrieb</translation>
    </message>
    <message>
        <source>Soll Warmwasserbetrieb</source>
        <translation>Soll Warmwasserbetrieb</translation>
    </message>
    <message>
        <source>Soll Legionellenausheizung</source>
        <translation>Soll Legionellenausheizung</translation>
    </message>
    <message>
        <source>Freigabe Heizen</source>
        <translation>Freigabe Heizen</translation>
    </message>
    <message>
        <source>Freigabe Warmwasser</source>
        <translation>Freigabe Warmwasser</translation>
    </message>
    <message>
        <source>Freigabe Legionellenausheizung</source>
        <translation>Freigabe Legionellenausheizung</translation>
    </message>
    <message>
        <source>Anforderung Kessel Bit</source>
        <translation>Anforderung Kessel Bit</translation>
    </message>
    <message>
        <source>Anforderung Kessel Temperatur</source>
        <translation>Anforderung Kessel Temperatur</translation>
    </message>
    <message>
        <source>Anforderung Kessel Prozent</source>
        <translation>Anforderung Kessel Prozent</translation>
    </message>
    <message>
        <source>Heizbetrieb aktiv</source>
        <translation>Heizbetrieb aktiv</translation>
    </message>
    <message>
        <source>Warmwasserbereitung aktiv</source>
        <translation>Warmwasserbereitung aktiv</translation>
    </message>
    <message>
        <source>Legionellenausheizung aktiv</source>
        <translation>Legionellenausheizung aktiv</translation>
    </message>
    <message>
        <source>Legionellenausheizung Zeit</source>
        <translation>Legionellenausheizung Zeit</translation>
    </message>
    <message>
        <source>Kessel Hysterese Ein</source>
        <translation>Kessel Hysterese Ein</translation>
    </message>
    <message>
        <source>Kessel Hysterese Aus</source>
        <translation>Kessel Hysterese Aus</translation>
    </message>
    <message>
        <source>Boiler Hysterese Ein</source>
        <translation>Boiler Hysterese Ein</translation>
    </message>
    <message>
        <source>Boiler Hysterese Aus</source>
        <translation>Boiler Hysterese Aus</translation>
    </message>
    <message>
        <source>Soll Überhöhung Heibetrieb</source>
        <translation>Soll Überhöhung Heibetrieb</translation>
    </message>
    <message>
        <source>Soll Überhöhung Warmwasserbereitung</source>
        <translation>Soll Überhöhung Warmwasserbereitung</translation>
    </message>
    <message>
        <source>Kessel Temperatur bei 100%</source>
        <translation>Kessel Temperatur bei 100%</translation>
    </message>
    <message>
        <source>Legionellenausheizung Stunden</source>
        <translation>Legionellenausheizung Stunden</translation>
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
    <name>CZT_Logic_Control_Schema_102_Beregnung</name>
    <message>
        <source>Anzahl Ventile</source>
        <translation>Anzahl Ventile</translation>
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
    <name>CZT_Logic_Energie_PV_Heizstab</name>
    <message>
        <source>Betriebsart(0=AUTO,1=E,2=A)*</source>
        <translation>Betriebsart(0=AUTO,1=E,2=A)*</translation>
    </message>
    <message>
        <source>Ladung manuell</source>
        <translation>Ladung manuell</translation>
    </message>
    <message>
        <source>PV Überschuss*</source>
        <translation>PV Überschuss*</translation>
    </message>
    <message>
        <source>Boiler Sollwert*</source>
        <translation>Boiler Sollwert*</translation>
    </message>
    <message>
        <source>Boiler Istwert*</source>
        <translation>Boiler Istwert*</translation>
    </message>
    <message>
        <source>Steller 0-100%</source>
        <translation>Steller 0-100%</translation>
    </message>
    <message>
        <source>1x Ladung (info)</source>
        <translation>1x Ladung (info)</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Hysterese</translation>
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
        <source>Überschuss ist plus</source>
        <translation>Überschuss ist plus</translation>
    </message>
    <message>
        <source>Überschuss ist minus</source>
        <translation>Überschuss ist minus</translation>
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
    <name>CZT_Logic_Energie_PV_Laufzeit</name>
    <message>
        <source>Betriebsart(0=AUTO,1=E,2=A)*</source>
        <translation>Betriebsart(0=AUTO,1=E,2=A)*</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>PV Überschuss*</source>
        <translation>PV Überschuss*</translation>
    </message>
    <message>
        <source>Laufzeit Sollwert</source>
        <translation>Laufzeit Sollwert</translation>
    </message>
    <message>
        <source>Start Laufzeit man.</source>
        <translation>Start Laufzeit man.</translation>
    </message>
    <message>
        <source>Start man. (ODER)</source>
        <translation>Start man. (ODER)</translation>
    </message>
    <message>
        <source>Reset Zeit</source>
        <translation>Reset Zeit</translation>
    </message>
    <message>
        <source>Freigabe Verbraucher</source>
        <translation>Freigabe Verbraucher</translation>
    </message>
    <message>
        <source>Laufzeit aktuell</source>
        <translation>Laufzeit aktuell</translation>
    </message>
    <message>
        <source>Laufzeit Rest</source>
        <translation>Laufzeit Rest</translation>
    </message>
    <message>
        <source>Typ Überschuss</source>
        <translation>Typ Überschuss</translation>
    </message>
    <message>
        <source>Restenergie</source>
        <translation>Restenergie</translation>
    </message>
    <message>
        <source>Leistung Verbraucher</source>
        <translation>Leistung Verbraucher</translation>
    </message>
    <message>
        <source>Zeit Zuschaltung</source>
        <translation>Zeit Zuschaltung</translation>
    </message>
    <message>
        <source>Zeit Faktor</source>
        <translation>Zeit Faktor</translation>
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
        <source>Sekunden</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Stunden</translation>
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
        <source>Start Laufzeit manuell</source>
        <translation>Start Laufzeit manuell</translation>
    </message>
    <message>
        <source>Start manuell (ODER)</source>
        <translation>Start manuell (ODER)</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Energie_PV_Last</name>
    <message>
        <source>Betriebsart</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>Freigabe Vorgänger</source>
        <translation>Freigabe Vorgänger</translation>
    </message>
    <message>
        <source>Überschuss*</source>
        <translation>Überschuss*</translation>
    </message>
    <message>
        <source>Freigabe Verbraucher</source>
        <translation>Freigabe Verbraucher</translation>
    </message>
    <message>
        <source>Freigabe Nachfolger</source>
        <translation>Freigabe Nachfolger</translation>
    </message>
    <message>
        <source>Zeit Zuschaltung</source>
        <translation>Zeit Zuschaltung</translation>
    </message>
    <message>
        <source>Leistung Verbraucher</source>
        <translation>Leistung Verbraucher</translation>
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
        <source>Überschuss ist plus</source>
        <translation>Überschuss ist plus</translation>
    </message>
    <message>
        <source>Überschuss ist minus</source>
        <translation>Überschuss ist minus</translation>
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
    <name>CZT_Logic_Energie_BWM_Einfach</name>
    <message>
        <source>Betriebsart(0=AUTO,1=E,2=A)*</source>
        <translation>Betriebsart(0=AUTO,1=E,2=A)*</translation>
    </message>
    <message>
        <source>Bewegungsmelder</source>
        <translation>Bewegungsmelder</translation>
    </message>
    <message>
        <source>Zeit Abschaltung</source>
        <translation>Zeit Abschaltung</translation>
    </message>
    <message>
        <source>Taster ein/aus</source>
        <translation>Taster ein/aus</translation>
    </message>
    <message>
        <source>Freigabe Verbraucher</source>
        <translation>Freigabe Verbraucher</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Typ Bewegungsmelder</source>
        <translation>Typ Bewegungsmelder</translation>
    </message>
    <message>
        <source>Verhalten bei Automaktik</source>
        <translation>Verhalten bei Automaktik</translation>
    </message>
    <message>
        <source>BWM 1 = Anwesend</source>
        <translation>BWM 1 = Anwesend</translation>
    </message>
    <message>
        <source>BWM 0 = Anwesend</source>
        <translation>BWM 0 = Anwesend</translation>
    </message>
    <message>
        <source>Ausgang Einschalten</source>
        <translation>Ausgang Einschalten</translation>
    </message>
    <message>
        <source>Ausgang Ausschalten</source>
        <translation>Ausgang Ausschalten</translation>
    </message>
    <message>
        <source>keine Änderung</source>
        <translation>keine Änderung</translation>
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
    <name>CZT_Logic_Energie_Druckventil</name>
    <message>
        <source>Betriebsart(0=AUTO,1=E,2=A)*</source>
        <translation>Betriebsart(0=AUTO,1=E,2=A)*</translation>
    </message>
    <message>
        <source>Auf/Zu</source>
        <translation>Auf/Zu</translation>
    </message>
    <message>
        <source>Ventil auf/zu</source>
        <translation>Ventil auf/zu</translation>
    </message>
    <message>
        <source>Freigabe/Takt</source>
        <translation>Freigabe/Takt</translation>
    </message>
    <message>
        <source>Restzeit Takt</source>
        <translation>Restzeit Takt</translation>
    </message>
    <message>
        <source>Restzeit Laufzeit</source>
        <translation>Restzeit Laufzeit</translation>
    </message>
    <message>
        <source>Taktzeit auf ein</source>
        <translation>Taktzeit auf ein</translation>
    </message>
    <message>
        <source>Taktzeit auf aus</source>
        <translation>Taktzeit auf aus</translation>
    </message>
    <message>
        <source>Taktzeit zu ein</source>
        <translation>Taktzeit zu ein</translation>
    </message>
    <message>
        <source>Taktzeit zu aus</source>
        <translation>Taktzeit zu aus</translation>
    </message>
    <message>
        <source>Laufzeit gesamt</source>
        <translation>Laufzeit gesamt</translation>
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
    <name>CZT_Logic_Energie_Aussenlicht</name>
    <message>
        <source>Betriebsart(0=AUTO,1=E,2=A)*</source>
        <translation>Betriebsart(0=AUTO,1=E,2=A)*</translation>
    </message>
    <message>
        <source>Helligkeit Istwert</source>
        <translation>Helligkeit Istwert</translation>
    </message>
    <message>
        <source>Helligkeit Grenzwert</source>
        <translation>Helligkeit Grenzwert</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Freigabe Verbraucher</source>
        <translation>Freigabe Verbraucher</translation>
    </message>
    <message>
        <source>Helligkeit Hysterese +/-</source>
        <translation>Helligkeit Hysterese +/-</translation>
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
    <name>CZT_Logic_Energie_Beschattung_Einfach</name>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Windgeschwindigkeit</source>
        <translation>Windgeschwindigkeit</translation>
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
        <source>Grenzwert Azimut ein</source>
        <translation>Grenzwert Azimut ein</translation>
    </message>
    <message>
        <source>Grenzwert Elevation ein</source>
        <translation>Grenzwert Elevation ein</translation>
    </message>
    <message>
        <source>Grenzwert Azimut aus</source>
        <translation>Grenzwert Azimut aus</translation>
    </message>
    <message>
        <source>Grenzwert Elevation aus</source>
        <translation>Grenzwert Elevation aus</translation>
    </message>
    <message>
        <source>Korrektur S1</source>
        <translation>Korrektur S1</translation>
    </message>
    <message>
        <source>Korrektur S2</source>
        <translation>Korrektur S2</translation>
    </message>
    <message>
        <source>Korrektur S3</source>
        <translation>Korrektur S3</translation>
    </message>
    <message>
        <source>Pos Höhe Beschattung ein</source>
        <translation>Pos Höhe Beschattung ein</translation>
    </message>
    <message>
        <source>Pos Höhe Beschattung aus</source>
        <translation>Pos Höhe Beschattung aus</translation>
    </message>
    <message>
        <source>Pos Lamelle Beschattung aus</source>
        <translation>Pos Lamelle Beschattung aus</translation>
    </message>
    <message>
        <source>Soll Beschattung Höhe</source>
        <translation>Soll Beschattung Höhe</translation>
    </message>
    <message>
        <source>Soll Beschattung Lamelle</source>
        <translation>Soll Beschattung Lamelle</translation>
    </message>
    <message>
        <source>Windsicherheit aktiv (info)</source>
        <translation>Windsicherheit aktiv (info)</translation>
    </message>
    <message>
        <source>Automatik aktiv (info)</source>
        <translation>Automatik aktiv (info)</translation>
    </message>
    <message>
        <source>Pos. Azimut Ok (info)</source>
        <translation>Pos. Azimut Ok (info)</translation>
    </message>
    <message>
        <source>Pos. Elevation Ok (info)</source>
        <translation>Pos. Elevation Ok (info)</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Lamelle Breite</source>
        <translation>Lamelle Breite</translation>
    </message>
    <message>
        <source>Lamelle Abstand</source>
        <translation>Lamelle Abstand</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Windsicherheit Grenzwert</source>
        <translation>Windsicherheit Grenzwert</translation>
    </message>
    <message>
        <source>Windsicherheit Hysterese -</source>
        <translation>Windsicherheit Hysterese -</translation>
    </message>
    <message>
        <source>Windsicherheit Zeit Rückstellung</source>
        <translation>Windsicherheit Zeit Rückstellung</translation>
    </message>
    <message>
        <source>Zeit Nachstellung</source>
        <translation>Zeit Nachstellung</translation>
    </message>
    <message>
        <source>Aktion bei Beschattung aus</source>
        <translation>Aktion bei Beschattung aus</translation>
    </message>
    <message>
        <source>Jalousie/Raffstore</source>
        <translation>Jalousie/Raffstore</translation>
    </message>
    <message>
        <source>Rollo</source>
        <translation>Rollo</translation>
    </message>
    <message>
        <source>Keine Aktion</source>
        <translation>Keine Aktion</translation>
    </message>
    <message>
        <source>Position anfahren</source>
        <translation>Position anfahren</translation>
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
    <name>CZT_Logic_Energie_Konstantlicht</name>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Betriebsart*</source>
        <translation>Betriebsart*</translation>
    </message>
    <message>
        <source>Helligkeit Istwert*</source>
        <translation>Helligkeit Istwert*</translation>
    </message>
    <message>
        <source>Helligkeit Sollwert BA 1</source>
        <translation>Helligkeit Sollwert BA 1</translation>
    </message>
    <message>
        <source>Helligkeit Sollwert BA 2</source>
        <translation>Helligkeit Sollwert BA 2</translation>
    </message>
    <message>
        <source>Helligkeit Sollwert BA 3</source>
        <translation>Helligkeit Sollwert BA 3</translation>
    </message>
    <message>
        <source>Helligkeit Sollwert BA 4</source>
        <translation>Helligkeit Sollwert BA 4</translation>
    </message>
    <message>
        <source>Manuell Taster</source>
        <translation>Manuell Taster</translation>
    </message>
    <message>
        <source>Manuell Sollwert</source>
        <translation>Manuell Sollwert</translation>
    </message>
    <message>
        <source>Manuell Zeit</source>
        <translation>Manuell Zeit</translation>
    </message>
    <message>
        <source>Manuell aktiv</source>
        <translation>Manuell aktiv</translation>
    </message>
    <message>
        <source>Manuell Restzeit</source>
        <translation>Manuell Restzeit</translation>
    </message>
    <message>
        <source>Anzahl Gruppen</source>
        <translation>Anzahl Gruppen</translation>
    </message>
    <message>
        <source>Verstärkung Faktor P</source>
        <translation>Verstärkung Faktor P</translation>
    </message>
    <message>
        <source>Verstärkung Zeit I</source>
        <translation>Verstärkung Zeit I</translation>
    </message>
    <message>
        <source>Hysterese +/-</source>
        <translation>Hysterese +/-</translation>
    </message>
    <message>
        <source>Manuell Taster Typ</source>
        <translation>Manuell Taster Typ</translation>
    </message>
    <message>
        <source>Flanke 0/1</source>
        <translation>Flanke 0/1</translation>
    </message>
    <message>
        <source>Telegramm 1</source>
        <translation>Telegramm 1</translation>
    </message>
    <message>
        <source>Telegramm 0</source>
        <translation>Telegramm 0</translation>
    </message>
    <message>
        <source>Telegramm alle</source>
        <translation>Telegramm alle</translation>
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
        <source>Offset Ausgang</source>
        <translation>Offset Ausgang</translation>
    </message>
    <message>
        <source>Wert Ausgang</source>
        <translation>Wert Ausgang</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
</context>
</TS>
