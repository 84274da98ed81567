<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Heizung_Heizkurve</name>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Raumsollwert*</source>
        <translation>Raumsollwert*</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Raumtemperatur</translation>
    </message>
    <message>
        <source>Außentemperatur*</source>
        <translation>Außentemperatur*</translation>
    </message>
    <message>
        <source>Heizkurve/Steilheit*</source>
        <translation>Heizkurve/Steilheit*</translation>
    </message>
    <message>
        <source>Parallelverschiebung</source>
        <translation>Parallelverschiebung</translation>
    </message>
    <message>
        <source>Vorlauf Soll</source>
        <translation>Vorlauf Soll</translation>
    </message>
    <message>
        <source>Heizkurve Vorlauf Minimum</source>
        <translation>Heizkurve Vorlauf Minimum</translation>
    </message>
    <message>
        <source>Heizkurve Vorlauf Maximum</source>
        <translation>Heizkurve Vorlauf Maximum</translation>
    </message>
    <message>
        <source>Heizkurve Raumfühlereinfluss</source>
        <translation>Heizkurve Raumfühlereinfluss</translation>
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
    <name>CZT_Logic_Control_Heizung_HeizKuehlkurve</name>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Raumsollwert*</source>
        <translation>Raumsollwert*</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Raumtemperatur</translation>
    </message>
    <message>
        <source>Außentemperatur*</source>
        <translation>Außentemperatur*</translation>
    </message>
    <message>
        <source>Heizkurve/Steilheit*</source>
        <translation>Heizkurve/Steilheit*</translation>
    </message>
    <message>
        <source>Heizkurve Parallelverschiebung</source>
        <translation>Heizkurve Parallelverschiebung</translation>
    </message>
    <message>
        <source>Freigabe Kühlen</source>
        <translation>Freigabe Kühlen</translation>
    </message>
    <message>
        <source>Kühlkurve/Steilheit*</source>
        <translation>Kühlkurve/Steilheit*</translation>
    </message>
    <message>
        <source>Kühlung Parallelverschiebung</source>
        <translation>Kühlung Parallelverschiebung</translation>
    </message>
    <message>
        <source>Vorlauf Soll</source>
        <translation>Vorlauf Soll</translation>
    </message>
    <message>
        <source>Heizkurve Vorlauf Minimum</source>
        <translation>Heizkurve Vorlauf Minimum</translation>
    </message>
    <message>
        <source>Heizkurve Vorlauf Maximum</source>
        <translation>Heizkurve Vorlauf Maximum</translation>
    </message>
    <message>
        <source>Heizkurve Raumfühlereinfluss</source>
        <translation>Heizkurve Raumfühlereinfluss</translation>
    </message>
    <message>
        <source>Kühlkurve Vorlauf Minimum</source>
        <translation>Kühlkurve Vorlauf Minimum</translation>
    </message>
    <message>
        <source>Kühlkurve Vorlauf Maximum</source>
        <translation>Kühlkurve Vorlauf Maximum</translation>
    </message>
    <message>
        <source>Kühlkurve Raumfühlereinfluss</source>
        <translation>Kühlkurve Raumfühlereinfluss</translation>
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
    <name>CZT_Logic_Control_Heizung_Heizkreis</name>
    <message>
        <source>Betriebsart</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>Soll Komfort*</source>
        <translation>Soll Komfort*</translation>
    </message>
    <message>
        <source>Soll Standby</source>
        <translation>Soll Standby</translation>
    </message>
    <message>
        <source>Soll Nacht</source>
        <translation>Soll Nacht</translation>
    </message>
    <message>
        <source>Soll Frost</source>
        <translation>Soll Frost</translation>
    </message>
    <message>
        <source>Vorlauftemperatur*</source>
        <translation>Vorlauftemperatur*</translation>
    </message>
    <message>
        <source>Außentemperatur*</source>
        <translation>Außentemperatur*</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Raumtemperatur</translation>
    </message>
    <message>
        <source>Freigabe heizen</source>
        <translation>Freigabe heizen</translation>
    </message>
    <message>
        <source>Freigabe kühlen</source>
        <translation>Freigabe kühlen</translation>
    </message>
    <message>
        <source>Freigabe Pumpe</source>
        <translation>Freigabe Pumpe</translation>
    </message>
    <message>
        <source>Heizbetrieb Heizkurve +/-</source>
        <translation>Heizbetrieb Heizkurve +/-</translation>
    </message>
    <message>
        <source>Heizbetrieb Parallelverschiebung +/-</source>
        <translation>Heizbetrieb Parallelverschiebung +/-</translation>
    </message>
    <message>
        <source>Kühlbetrieb Kühlkurve +/-</source>
        <translation>Kühlbetrieb Kühlkurve +/-</translation>
    </message>
    <message>
        <source>Kühlbetrieb Parallelverschiebung +/-</source>
        <translation>Kühlbetrieb Parallelverschiebung +/-</translation>
    </message>
    <message>
        <source>Auf</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Zu</source>
        <translation>Zu</translation>
    </message>
    <message>
        <source>Prozentwert</source>
        <translation>Prozentwert</translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation>Pumpe</translation>
    </message>
    <message>
        <source>Info VL Sollwert</source>
        <translation>Info VL Sollwert</translation>
    </message>
    <message>
        <source>Info Timer PWM</source>
        <translation>Info Timer PWM</translation>
    </message>
    <message>
        <source>Info Status Bitcodiert</source>
        <translation>Info Status Bitcodiert</translation>
    </message>
    <message>
        <source>Verstärkung</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>Heizen Vorlauf Minimum</source>
        <translation>Heizen Vorlauf Minimum</translation>
    </message>
    <message>
        <source>Heizen Vorlauf Maximum</source>
        <translation>Heizen Vorlauf Maximum</translation>
    </message>
    <message>
        <source>Kühlen Vorlauf Minimum</source>
        <translation>Kühlen Vorlauf Minimum</translation>
    </message>
    <message>
        <source>Kühlen Vorlauf Maximum</source>
        <translation>Kühlen Vorlauf Maximum</translation>
    </message>
    <message>
        <source>Raumfühereinfluss</source>
        <translation>Raumfühereinfluss</translation>
    </message>
    <message>
        <source>Mischer Laufzeit</source>
        <translation>Mischer Laufzeit</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Hysterese</translation>
    </message>
    <message>
        <source>Info Status Bitkodiert</source>
        <translation>Info Status Bitkodiert</translation>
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
    <name>CZT_Logic_Control_Heizung_HzKu_Umschaltung</name>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Außentemperatur*</source>
        <translation>Außentemperatur*</translation>
    </message>
    <message>
        <source>Tage Durchschnitt (1-7)*</source>
        <translation>Tage Durchschnitt (1-7)*</translation>
    </message>
    <message>
        <source>Grenzwert Heizen*</source>
        <translation>Grenzwert Heizen*</translation>
    </message>
    <message>
        <source>Grenzwert Kühlen*</source>
        <translation>Grenzwert Kühlen*</translation>
    </message>
    <message>
        <source>Freigabe heizen</source>
        <translation>Freigabe heizen</translation>
    </message>
    <message>
        <source>Freigabe kühlen</source>
        <translation>Freigabe kühlen</translation>
    </message>
    <message>
        <source>Durchschnitt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Grenzwert heizen*</source>
        <translation>Grenzwert heizen*</translation>
    </message>
    <message>
        <source>Grenzwert kühlen*</source>
        <translation>Grenzwert kühlen*</translation>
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
    <name>CZT_Logic_Control_Heizung_WS_System_Master</name>
    <message>
        <source>Betriebsart</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>Pool ein</source>
        <translation>Pool ein</translation>
    </message>
    <message>
        <source>Pool Anz. Speicher</source>
        <translation>Pool Anz. Speicher</translation>
    </message>
    <message>
        <source>Pool max. Temp.</source>
        <translation>Pool max. Temp.</translation>
    </message>
    <message>
        <source>Anforderung WW</source>
        <translation>Anforderung WW</translation>
    </message>
    <message>
        <source>Anforderung Heizen</source>
        <translation>Anforderung Heizen</translation>
    </message>
    <message>
        <source>T. Netz VL SOLL</source>
        <translation>T. Netz VL SOLL</translation>
    </message>
    <message>
        <source>WW-Ladung aktiv AUTO</source>
        <translation>WW-Ladung aktiv AUTO</translation>
    </message>
    <message>
        <source>WW-Ladung aktiv Hand</source>
        <translation>WW-Ladung aktiv Hand</translation>
    </message>
    <message>
        <source>WW-Komfortladung aktiv</source>
        <translation>WW-Komfortladung aktiv</translation>
    </message>
    <message>
        <source>WW-E_Nachheizung aktiv</source>
        <translation>WW-E_Nachheizung aktiv</translation>
    </message>
    <message>
        <source>WW-E_Komfort aktiv</source>
        <translation>WW-E_Komfort aktiv</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Schritt Timer</source>
        <translation>Schritt Timer</translation>
    </message>
    <message>
        <source>Laufzeit</source>
        <translation>Laufzeit</translation>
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
    <name>CZT_Logic_Control_Heizung_WS_System_Slave</name>
    <message>
        <source>Speicher Mitte</source>
        <translation>Speicher Mitte</translation>
    </message>
    <message>
        <source>Speicher Unten</source>
        <translation>Speicher Unten</translation>
    </message>
    <message>
        <source>VL Heizung</source>
        <translation>VL Heizung</translation>
    </message>
    <message>
        <source>RL Heizung</source>
        <translation>RL Heizung</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>RBG Betriebsart</source>
        <translation>RBG Betriebsart</translation>
    </message>
    <message>
        <source>RBG Temperatur</source>
        <translation>RBG Temperatur</translation>
    </message>
    <message>
        <source>Dig. Eing. 1</source>
        <translation>Dig. Eing. 1</translation>
    </message>
    <message>
        <source>Dig. Eing. 2</source>
        <translation>Dig. Eing. 2</translation>
    </message>
    <message>
        <source>APP Betriebsart (1-3)</source>
        <translation>APP Betriebsart (1-3)</translation>
    </message>
    <message>
        <source>APP 3: Soll Offs. Sonne</source>
        <translation>APP 3: Soll Offs. Sonne</translation>
    </message>
    <message>
        <source>APP 1: Soll Mond</source>
        <translation>APP 1: Soll Mond</translation>
    </message>
    <message>
        <source>Basis Soll Sonne</source>
        <translation>Basis Soll Sonne</translation>
    </message>
    <message>
        <source>Absenkbetrieb</source>
        <translation>Absenkbetrieb</translation>
    </message>
    <message>
        <source>Ventil Laden</source>
        <translation>Ventil Laden</translation>
    </message>
    <message>
        <source>Ventil Bypass</source>
        <translation>Ventil Bypass</translation>
    </message>
    <message>
        <source>Ventil Zone</source>
        <translation>Ventil Zone</translation>
    </message>
    <message>
        <source>Heizstab</source>
        <translation>Heizstab</translation>
    </message>
    <message>
        <source>Anforderung WW</source>
        <translation>Anforderung WW</translation>
    </message>
    <message>
        <source>RBG Betriebsart (info)</source>
        <translation>RBG Betriebsart (info)</translation>
    </message>
    <message>
        <source>RBG Sollwert (info)</source>
        <translation>RBG Sollwert (info)</translation>
    </message>
    <message>
        <source>RBG Istwert (info)</source>
        <translation>RBG Istwert (info)</translation>
    </message>
    <message>
        <source>Info Schritt</source>
        <translation>Info Schritt</translation>
    </message>
    <message>
        <source>Info Freigabe Pool</source>
        <translation>Info Freigabe Pool</translation>
    </message>
    <message>
        <source>Modul Adresse (1-32)</source>
        <translation>Modul Adresse (1-32)</translation>
    </message>
    <message>
        <source>Hysterese Heizbetrieb</source>
        <translation>Hysterese Heizbetrieb</translation>
    </message>
    <message>
        <source>RBG Offset Betriebsart</source>
        <translation>RBG Offset Betriebsart</translation>
    </message>
    <message>
        <source>RBG Offset Istwert</source>
        <translation>RBG Offset Istwert</translation>
    </message>
    <message>
        <source>RBG Grenzwert Hoch (Sonne)</source>
        <translation>RBG Grenzwert Hoch (Sonne)</translation>
    </message>
    <message>
        <source>RBG Grenzwert Mittel (Uhr)</source>
        <translation>RBG Grenzwert Mittel (Uhr)</translation>
    </message>
    <message>
        <source>RBG Grenzwert Niedrig (Mond)</source>
        <translation>RBG Grenzwert Niedrig (Mond)</translation>
    </message>
    <message>
        <source>RBG Skalierung Soll +/-3 Grad</source>
        <translation>RBG Skalierung Soll +/-3 Grad</translation>
    </message>
    <message>
        <source>Eingänge Filter</source>
        <translation>Eingänge Filter</translation>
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
        <source>Info Kommunikationsfehler</source>
        <translation>Info Kommunikationsfehler</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Heizung_Mischer_Einfach</name>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Sollwert*</source>
        <translation>Sollwert*</translation>
    </message>
    <message>
        <source>Istwert*</source>
        <translation>Istwert*</translation>
    </message>
    <message>
        <source>Kühlen ein</source>
        <translation>Kühlen ein</translation>
    </message>
    <message>
        <source>Laufzeit Mischer</source>
        <translation>Laufzeit Mischer</translation>
    </message>
    <message>
        <source>Verstärkung P</source>
        <translation>Verstärkung P</translation>
    </message>
    <message>
        <source>Zeit PWM</source>
        <translation>Zeit PWM</translation>
    </message>
    <message>
        <source>Min. Pause PWM</source>
        <translation>Min. Pause PWM</translation>
    </message>
    <message>
        <source>Max. Puls PWM</source>
        <translation>Max. Puls PWM</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Hysterese</translation>
    </message>
    <message>
        <source>Info Status</source>
        <translation>Info Status</translation>
    </message>
    <message>
        <source>Info Y</source>
        <translation>Info Y</translation>
    </message>
    <message>
        <source>Info PWM</source>
        <translation>Info PWM</translation>
    </message>
    <message>
        <source>Auf</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Zu</source>
        <translation>Zu</translation>
    </message>
    <message>
        <source>Prozent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation>Pumpe</translation>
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
    <name>CZT_Logic_Control_Heizung_Mischer_RL</name>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Sollwert*</source>
        <translation>Sollwert*</translation>
    </message>
    <message>
        <source>Istwert VL*</source>
        <translation>Istwert VL*</translation>
    </message>
    <message>
        <source>Istwert RL*</source>
        <translation>Istwert RL*</translation>
    </message>
    <message>
        <source>RL Begrenzung*</source>
        <translation>RL Begrenzung*</translation>
    </message>
    <message>
        <source>Laufzeit Mischer</source>
        <translation>Laufzeit Mischer</translation>
    </message>
    <message>
        <source>Verstärkung P</source>
        <translation>Verstärkung P</translation>
    </message>
    <message>
        <source>Zeit PWM</source>
        <translation>Zeit PWM</translation>
    </message>
    <message>
        <source>Min. Pause PWM</source>
        <translation>Min. Pause PWM</translation>
    </message>
    <message>
        <source>Max. Puls PWM</source>
        <translation>Max. Puls PWM</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Hysterese</translation>
    </message>
    <message>
        <source>Begrenzung RL*</source>
        <translation>Begrenzung RL*</translation>
    </message>
    <message>
        <source>Info Status</source>
        <translation>Info Status</translation>
    </message>
    <message>
        <source>Info Y</source>
        <translation>Info Y</translation>
    </message>
    <message>
        <source>Info PWM</source>
        <translation>Info PWM</translation>
    </message>
    <message>
        <source>Auf</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Zu</source>
        <translation>Zu</translation>
    </message>
    <message>
        <source>Prozent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation>Pumpe</translation>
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
    <name>CZT_Logic_Control_Heizung_Mischer_Manuell</name>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Sollwert in %*</source>
        <translation>Sollwert in %*</translation>
    </message>
    <message>
        <source>MK Auf</source>
        <translation>MK Auf</translation>
    </message>
    <message>
        <source>MK Zu</source>
        <translation>MK Zu</translation>
    </message>
    <message>
        <source>Laufzeit Mischer</source>
        <translation>Laufzeit Mischer</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Heizung_Mischer_Rollo_Akt</name>
    <message>
        <source>Auf*</source>
        <translation>Auf*</translation>
    </message>
    <message>
        <source>Zu*</source>
        <translation>Zu*</translation>
    </message>
    <message>
        <source>Langzeit</source>
        <translation>Langzeit</translation>
    </message>
    <message>
        <source>Kurzzeit</source>
        <translation>Kurzzeit</translation>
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
    <name>CZT_Logic_Control_Heizung_Raumregler</name>
    <message>
        <source>Betriebsart</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>Soll Komfort*</source>
        <translation>Soll Komfort*</translation>
    </message>
    <message>
        <source>Soll Standby</source>
        <translation>Soll Standby</translation>
    </message>
    <message>
        <source>Soll Nacht</source>
        <translation>Soll Nacht</translation>
    </message>
    <message>
        <source>Soll Frost</source>
        <translation>Soll Frost</translation>
    </message>
    <message>
        <source>Basissollwert Heizen</source>
        <translation>Basissollwert Heizen</translation>
    </message>
    <message>
        <source>Basissollwert Kühlen</source>
        <translation>Basissollwert Kühlen</translation>
    </message>
    <message>
        <source>Freigabe Heizen</source>
        <translation>Freigabe Heizen</translation>
    </message>
    <message>
        <source>Freigabe Kühlen</source>
        <translation>Freigabe Kühlen</translation>
    </message>
    <message>
        <source>Anwesend BWM (1=Anwesend)</source>
        <translation>Anwesend BWM (1=Anwesend)</translation>
    </message>
    <message>
        <source>Fensterkontakt (1=Offen)</source>
        <translation>Fensterkontakt (1=Offen)</translation>
    </message>
    <message>
        <source>Raumtemperatur*</source>
        <translation>Raumtemperatur*</translation>
    </message>
    <message>
        <source>Ventil Heizen</source>
        <translation>Ventil Heizen</translation>
    </message>
    <message>
        <source>Ventil Kuehlen</source>
        <translation>Ventil Kuehlen</translation>
    </message>
    <message>
        <source>Ventil Heizen+Kuehlen</source>
        <translation>Ventil Heizen+Kuehlen</translation>
    </message>
    <message>
        <source>Info Soll RM</source>
        <translation>Info Soll RM</translation>
    </message>
    <message>
        <source>Info Y</source>
        <translation>Info Y</translation>
    </message>
    <message>
        <source>Info Umsch. Heizen</source>
        <translation>Info Umsch. Heizen</translation>
    </message>
    <message>
        <source>Info Umsch. Kühlen</source>
        <translation>Info Umsch. Kühlen</translation>
    </message>
    <message>
        <source>Info Status</source>
        <translation>Info Status</translation>
    </message>
    <message>
        <source>Reglertyp</source>
        <translation>Reglertyp</translation>
    </message>
    <message>
        <source>Regelzeit</source>
        <translation>Regelzeit</translation>
    </message>
    <message>
        <source>P: Verstärkung</source>
        <translation>P: Verstärkung</translation>
    </message>
    <message>
        <source>I: Nachstellzeit</source>
        <translation>I: Nachstellzeit</translation>
    </message>
    <message>
        <source>Fensterkontakt Invertieren (1=geschlossen)</source>
        <translation>Fensterkontakt Invertieren (1=geschlossen)</translation>
    </message>
    <message>
        <source>Fensterkontakt Verzögerung</source>
        <translation>Fensterkontakt Verzögerung</translation>
    </message>
    <message>
        <source>Hysterese Zweipunkt</source>
        <translation>Hysterese Zweipunkt</translation>
    </message>
    <message>
        <source>Stetig (0-100%) PI</source>
        <translation>Stetig (0-100%) PI</translation>
    </message>
    <message>
        <source>Zweipunkt</source>
        <translation>Zweipunkt</translation>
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
    <name>CZT_Logic_Control_Heizung_Raumbediengeraet</name>
    <message>
        <source>Sensorkreis</source>
        <translation>Sensorkreis</translation>
    </message>
    <message>
        <source>Betriebsart+Poti</source>
        <translation>Betriebsart+Poti</translation>
    </message>
    <message>
        <source>Betriebsart 0/1/2</source>
        <translation>Betriebsart 0/1/2</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation>Sollwert</translation>
    </message>
    <message>
        <source>Istwert</source>
        <translation>Istwert</translation>
    </message>
    <message>
        <source>Grenzwert Hoch (Sonne)</source>
        <translation>Grenzwert Hoch (Sonne)</translation>
    </message>
    <message>
        <source>Grenzwert Mittel (Uhr)</source>
        <translation>Grenzwert Mittel (Uhr)</translation>
    </message>
    <message>
        <source>Grenzwert Niedrig (Mond)</source>
        <translation>Grenzwert Niedrig (Mond)</translation>
    </message>
    <message>
        <source>Offset Istwert</source>
        <translation>Offset Istwert</translation>
    </message>
</context>
</TS>
