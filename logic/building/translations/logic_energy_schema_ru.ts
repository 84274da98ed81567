<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Schema_00</name>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Temp. Puffer unten*</source>
        <translation>Темп. буфера внизу*</translation>
    </message>
    <message>
        <source>Temp. Puffer oben*</source>
        <translation>Темп. буфера вверху*</translation>
    </message>
    <message>
        <source>Temp. Vorlauf</source>
        <translation>Темп. подачи</translation>
    </message>
    <message>
        <source>Sollwert*</source>
        <translation>Уставка*</translation>
    </message>
    <message>
        <source>Anforderung</source>
        <translation>Запрос</translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation>Насос</translation>
    </message>
    <message>
        <source>Sollwert (info)</source>
        <translation>Уставка (инфо)</translation>
    </message>
    <message>
        <source>Hysterese Ein</source>
        <translation>Гистерезис вкл.</translation>
    </message>
    <message>
        <source>Hysterese Aus</source>
        <translation>Гистерезис выкл.</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Schema_01</name>
    <message>
        <source>Temp. Puffer unten*</source>
        <translation>Темп. буфера внизу*</translation>
    </message>
    <message>
        <source>Temp. Solar*</source>
        <translation>Темп. коллектора*</translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation>Насос</translation>
    </message>
    <message>
        <source>Regelung 0-100%</source>
        <translation>Регулирование 0-100%</translation>
    </message>
    <message>
        <source>Max. Solar</source>
        <translation>Макс. солнце</translation>
    </message>
    <message>
        <source>Max. Puffer</source>
        <translation>Макс. буфер</translation>
    </message>
    <message>
        <source>Min. Diff. Puffer-Solar Ein</source>
        <translation>Мин. разн. буфер-солнце вкл.</translation>
    </message>
    <message>
        <source>Min. Diff. Puffer-Solar Aus</source>
        <translation>Мин. разн. буфер-солнце выкл.</translation>
    </message>
    <message>
        <source>Regelung Verstärkung</source>
        <translation>Усиление регулирования</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Schema_02</name>
    <message>
        <source>Temp. Boiler</source>
        <translation>Темп. бойлера</translation>
    </message>
    <message>
        <source>Temp. Puffer</source>
        <translation>Темп. буфера</translation>
    </message>
    <message>
        <source>Temp. Solar</source>
        <translation>Темп. коллектора</translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation>Насос</translation>
    </message>
    <message>
        <source>Ventil Puffer</source>
        <translation>Клапан буфера</translation>
    </message>
    <message>
        <source>Regelung 0-100%</source>
        <translation>Регулирование 0-100%</translation>
    </message>
    <message>
        <source>Max. Solar</source>
        <translation>Макс. солнце</translation>
    </message>
    <message>
        <source>Max. Boiler</source>
        <translation>Макс. бойлер</translation>
    </message>
    <message>
        <source>Max. Puffer</source>
        <translation>Макс. буфер</translation>
    </message>
    <message>
        <source>Min. Diff. Puffer-Solar Ein</source>
        <translation>Мин. разн. буфер-солнце вкл.</translation>
    </message>
    <message>
        <source>Min. Diff. Puffer-Solar Aus</source>
        <translation>Мин. разн. буфер-солнце выкл.</translation>
    </message>
    <message>
        <source>Regelung Verstärkung</source>
        <translation>Усиление регулирования</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Schema_03</name>
    <message>
        <source>Temp. Puffer Unten</source>
        <translation>Темп. буфера внизу</translation>
    </message>
    <message>
        <source>Temp. Puffer Oben</source>
        <translation>Темп. буфера вверху</translation>
    </message>
    <message>
        <source>Temp. Solar</source>
        <translation>Темп. коллектора</translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation>Насос</translation>
    </message>
    <message>
        <source>Ventil Puffer Oben</source>
        <translation>Клапан верха буфера</translation>
    </message>
    <message>
        <source>Regelung 0-100%</source>
        <translation>Регулирование 0-100%</translation>
    </message>
    <message>
        <source>Max. Solar</source>
        <translation>Макс. солнце</translation>
    </message>
    <message>
        <source>Max. Puffer</source>
        <translation>Макс. буфер</translation>
    </message>
    <message>
        <source>Min. Diff. Puffer-Solar Ein</source>
        <translation>Мин. разн. буфер-солнце вкл.</translation>
    </message>
    <message>
        <source>Min. Diff. Puffer-Solar Aus</source>
        <translation>Мин. разн. буфер-солнце выкл.</translation>
    </message>
    <message>
        <source>Regelung Verstärkung</source>
        <translation>Усиление регулирования</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Schema_04</name>
    <message>
        <source>Temp. Solar 1</source>
        <translation>Темп. коллектора 1</translation>
    </message>
    <message>
        <source>Temp. Solar 2</source>
        <translation>Темп. коллектора 2</translation>
    </message>
    <message>
        <source>Temp. Boiler unten</source>
        <translation>Темп. бойлера внизу</translation>
    </message>
    <message>
        <source>Temp. Puffer unten</source>
        <translation>Темп. буфера внизу</translation>
    </message>
    <message>
        <source>Umschaltventil (1=Richtung Boiler)</source>
        <translation>Переключающий клапан (1=к бойлеру)</translation>
    </message>
    <message>
        <source>Pumpe Solar 1</source>
        <translation>Солнечный насос 1</translation>
    </message>
    <message>
        <source>Pumpe Solar 2</source>
        <translation>Солнечный насос 2</translation>
    </message>
    <message>
        <source>Max. Solar</source>
        <translation>Макс. солнце</translation>
    </message>
    <message>
        <source>Max. Puffer</source>
        <translation>Макс. буфер</translation>
    </message>
    <message>
        <source>Max. Boiler</source>
        <translation>Макс. бойлер</translation>
    </message>
    <message>
        <source>Differenz Puffer-Solar Ein</source>
        <translation>Разность буфер-солнце вкл.</translation>
    </message>
    <message>
        <source>Differenz Puffer-Solar Aus</source>
        <translation>Разность буфер-солнце выкл.</translation>
    </message>
    <message>
        <source>Differenz Boiler-Solar Ein</source>
        <translation>Разность бойлер-солнце вкл.</translation>
    </message>
    <message>
        <source>Differenz Boiler-Solar Aus</source>
        <translation>Разность бойлер-солнце выкл.</translation>
    </message>
    <message>
        <source>Umschaltung Boiler-&gt;Puffer s</source>
        <translation>Переключение бойлер-&gt;буфер с</translation>
    </message>
    <message>
        <source>Vorrang</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <source>Boiler</source>
        <translation>Бойлер</translation>
    </message>
    <message>
        <source>Puffer</source>
        <translation>Буфер</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Schema_100_Rspv</name>
    <message>
        <source>Betriebsart (0=Aus,1=Filtern usw.)</source>
        <translation>Режим работы (0=выкл.,1=фильтрация и т. д.)</translation>
    </message>
    <message>
        <source>Ventil Position Erreicht</source>
        <translation>Положение клапана достигнуто</translation>
    </message>
    <message>
        <source>Start Zyklus Filtern</source>
        <translation>Пуск цикла фильтрации</translation>
    </message>
    <message>
        <source>Start Zyklus Rueckspülen)</source>
        <translation>Пуск цикла обратной промывки)</translation>
    </message>
    <message>
        <source>Zeit filtern h</source>
        <translation>Время фильтрации ч</translation>
    </message>
    <message>
        <source>Zykl. Rückspülen Zeit Rückspülen</source>
        <translation>Цикл. время обратной промывки</translation>
    </message>
    <message>
        <source>Zykl. Rückspülen Zeit Nachspülen</source>
        <translation>Цикл. время ополаскивания</translation>
    </message>
    <message>
        <source>1: Filtern</source>
        <translation>1: Фильтрация</translation>
    </message>
    <message>
        <source>2: Entleeren</source>
        <translation>2: Слив</translation>
    </message>
    <message>
        <source>3: Geschlossen</source>
        <translation>3: Закрыто</translation>
    </message>
    <message>
        <source>4: Rückspülen</source>
        <translation>4: Обратная промывка</translation>
    </message>
    <message>
        <source>5: Zirkulieren</source>
        <translation>5: Циркуляция</translation>
    </message>
    <message>
        <source>6: Nachspülen</source>
        <translation>6: Ополаскивание</translation>
    </message>
    <message>
        <source>Filterpumpe</source>
        <translation>Насос фильтра</translation>
    </message>
    <message>
        <source>Timer (Info)</source>
        <translation>Таймер (инфо)</translation>
    </message>
    <message>
        <source>Schritt (Info)</source>
        <translation>Шаг (инфо)</translation>
    </message>
    <message>
        <source>Zykl. Filtern Zeit</source>
        <translation>Цикл. время фильтрации</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Schema_101_Wez_Boiler</name>
    <message>
        <source>Temp. Wärmeerzeuger</source>
        <translation>Темп. теплогенератора</translation>
    </message>
    <message>
        <source>Temp. Boiler oben</source>
        <translation>Темп. бойлера вверху</translation>
    </message>
    <message>
        <source>Temp. Boiler unten</source>
        <translation>Темп. бойлера внизу</translation>
    </message>
    <message>
        <source>Soll Heizbetrieb</source>
        <translation>Уставка отопления</translation>
    </message>
    <message>
        <source>Soll Warmwasserbetrieb</source>
        <translation>Уставка горячей воды</translation>
    </message>
    <message>
        <source>Soll Legionellenausheizung</source>
        <translation>Уставка нагрева от легионелл</translation>
    </message>
    <message>
        <source>Freigabe Heizen</source>
        <translation>Разрешение отопления</translation>
    </message>
    <message>
        <source>Freigabe Warmwasser</source>
        <translation>Разрешение горячей воды</translation>
    </message>
    <message>
        <source>Freigabe Legionellenausheizung</source>
        <translation>Разрешение нагрева от легионелл</translation>
    </message>
    <message>
        <source>Anforderung Kessel Bit</source>
        <translation>Запрос котла, бит</translation>
    </message>
    <message>
        <source>Anforderung Kessel Temperatur</source>
        <translation>Запрос котла, температура</translation>
    </message>
    <message>
        <source>Anforderung Kessel Prozent</source>
        <translation>Запрос котла, процент</translation>
    </message>
    <message>
        <source>Heizbetrieb aktiv</source>
        <translation>Отопление активно</translation>
    </message>
    <message>
        <source>Warmwasserbereitung aktiv</source>
        <translation>Нагрев горячей воды активен</translation>
    </message>
    <message>
        <source>Legionellenausheizung aktiv</source>
        <translation>Нагрев от легионелл активен</translation>
    </message>
    <message>
        <source>Legionellenausheizung Zeit</source>
        <translation>Время нагрева от легионелл</translation>
    </message>
    <message>
        <source>Kessel Hysterese Ein</source>
        <translation>Гистерезис котла вкл.</translation>
    </message>
    <message>
        <source>Kessel Hysterese Aus</source>
        <translation>Гистерезис котла выкл.</translation>
    </message>
    <message>
        <source>Boiler Hysterese Ein</source>
        <translation>Гистерезис бойлера вкл.</translation>
    </message>
    <message>
        <source>Boiler Hysterese Aus</source>
        <translation>Гистерезис бойлера выкл.</translation>
    </message>
    <message>
        <source>Soll Überhöhung Heibetrieb</source>
        <translation>Превышение уставки отопления</translation>
    </message>
    <message>
        <source>Soll Überhöhung Warmwasserbereitung</source>
        <translation>Превышение уставки горячей воды</translation>
    </message>
    <message>
        <source>Kessel Temperatur bei 100%</source>
        <translation>Температура котла при 100%</translation>
    </message>
    <message>
        <source>Legionellenausheizung Stunden</source>
        <translation>Нагрев от легионелл, часы</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Schema_102_Beregnung</name>
    <message>
        <source>Anzahl Ventile</source>
        <translation>Количество клапанов</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Energie_PV_Heizstab</name>
    <message>
        <source>Betriebsart(0=AUTO,1=E,2=A)*</source>
        <translation>Режим работы(0=АВТО,1=вкл.,2=выкл.)*</translation>
    </message>
    <message>
        <source>Ladung manuell</source>
        <translation>Ручная загрузка</translation>
    </message>
    <message>
        <source>PV Überschuss*</source>
        <translation>Избыток ФЭ*</translation>
    </message>
    <message>
        <source>Boiler Sollwert*</source>
        <translation>Уставка бойлера*</translation>
    </message>
    <message>
        <source>Boiler Istwert*</source>
        <translation>Фактическое значение бойлера*</translation>
    </message>
    <message>
        <source>Steller 0-100%</source>
        <translation>Исполнитель 0-100%</translation>
    </message>
    <message>
        <source>1x Ladung (info)</source>
        <translation>Однократная загрузка (инфо)</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Гистерезис</translation>
    </message>
    <message>
        <source>Vertärkung P</source>
        <translation>Усиление P</translation>
    </message>
    <message>
        <source>Restenergie</source>
        <translation>Остаточная энергия</translation>
    </message>
    <message>
        <source>Typ Überschuss</source>
        <translation>Тип избытка</translation>
    </message>
    <message>
        <source>Überschuss ist plus</source>
        <translation>Избыток положительный</translation>
    </message>
    <message>
        <source>Überschuss ist minus</source>
        <translation>Избыток отрицательный</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Energie_PV_Laufzeit</name>
    <message>
        <source>Betriebsart(0=AUTO,1=E,2=A)*</source>
        <translation>Режим работы(0=АВТО,1=вкл.,2=выкл.)*</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>PV Überschuss*</source>
        <translation>Избыток ФЭ*</translation>
    </message>
    <message>
        <source>Laufzeit Sollwert</source>
        <translation>Уставка времени работы</translation>
    </message>
    <message>
        <source>Start Laufzeit man.</source>
        <translation>Пуск времени работы вручную</translation>
    </message>
    <message>
        <source>Start man. (ODER)</source>
        <translation>Пуск вручную (ИЛИ)</translation>
    </message>
    <message>
        <source>Reset Zeit</source>
        <translation>Сброс времени</translation>
    </message>
    <message>
        <source>Freigabe Verbraucher</source>
        <translation>Разрешение потребителю</translation>
    </message>
    <message>
        <source>Laufzeit aktuell</source>
        <translation>Текущее время работы</translation>
    </message>
    <message>
        <source>Laufzeit Rest</source>
        <translation>Остаток времени работы</translation>
    </message>
    <message>
        <source>Typ Überschuss</source>
        <translation>Тип избытка</translation>
    </message>
    <message>
        <source>Restenergie</source>
        <translation>Остаточная энергия</translation>
    </message>
    <message>
        <source>Leistung Verbraucher</source>
        <translation>Мощность потребителя</translation>
    </message>
    <message>
        <source>Zeit Zuschaltung</source>
        <translation>Время включения</translation>
    </message>
    <message>
        <source>Zeit Faktor</source>
        <translation>Единица времени</translation>
    </message>
    <message>
        <source>Überschuss ist plus</source>
        <translation>Избыток положительный</translation>
    </message>
    <message>
        <source>Überschuss ist minus</source>
        <translation>Избыток отрицательный</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Start Laufzeit manuell</source>
        <translation>Пуск времени работы вручную</translation>
    </message>
    <message>
        <source>Start manuell (ODER)</source>
        <translation>Пуск вручную (ИЛИ)</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Energie_PV_Last</name>
    <message>
        <source>Betriebsart</source>
        <translation>Режим работы</translation>
    </message>
    <message>
        <source>Freigabe Vorgänger</source>
        <translation>Разрешение от предыдущего</translation>
    </message>
    <message>
        <source>Überschuss*</source>
        <translation>Избыток*</translation>
    </message>
    <message>
        <source>Freigabe Verbraucher</source>
        <translation>Разрешение потребителю</translation>
    </message>
    <message>
        <source>Freigabe Nachfolger</source>
        <translation>Разрешение последующему</translation>
    </message>
    <message>
        <source>Zeit Zuschaltung</source>
        <translation>Время включения</translation>
    </message>
    <message>
        <source>Leistung Verbraucher</source>
        <translation>Мощность потребителя</translation>
    </message>
    <message>
        <source>Restenergie</source>
        <translation>Остаточная энергия</translation>
    </message>
    <message>
        <source>Typ Überschuss</source>
        <translation>Тип избытка</translation>
    </message>
    <message>
        <source>Überschuss ist plus</source>
        <translation>Избыток положительный</translation>
    </message>
    <message>
        <source>Überschuss ist minus</source>
        <translation>Избыток отрицательный</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Energie_BWM_Einfach</name>
    <message>
        <source>Betriebsart(0=AUTO,1=E,2=A)*</source>
        <translation>Режим работы(0=АВТО,1=вкл.,2=выкл.)*</translation>
    </message>
    <message>
        <source>Bewegungsmelder</source>
        <translation>Датчик движения</translation>
    </message>
    <message>
        <source>Zeit Abschaltung</source>
        <translation>Время отключения</translation>
    </message>
    <message>
        <source>Taster ein/aus</source>
        <translation>Кнопка вкл./выкл.</translation>
    </message>
    <message>
        <source>Freigabe Verbraucher</source>
        <translation>Разрешение потребителю</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Остаток времени</translation>
    </message>
    <message>
        <source>Typ Bewegungsmelder</source>
        <translation>Тип датчика движения</translation>
    </message>
    <message>
        <source>Verhalten bei Automaktik</source>
        <translation>Поведение в автоматике</translation>
    </message>
    <message>
        <source>BWM 1 = Anwesend</source>
        <translation>Датчик 1 = присутствие</translation>
    </message>
    <message>
        <source>BWM 0 = Anwesend</source>
        <translation>Датчик 0 = присутствие</translation>
    </message>
    <message>
        <source>Ausgang Einschalten</source>
        <translation>Включить выход</translation>
    </message>
    <message>
        <source>Ausgang Ausschalten</source>
        <translation>Выключить выход</translation>
    </message>
    <message>
        <source>keine Änderung</source>
        <translation>без изменений</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Energie_Druckventil</name>
    <message>
        <source>Betriebsart(0=AUTO,1=E,2=A)*</source>
        <translation>Режим работы(0=АВТО,1=вкл.,2=выкл.)*</translation>
    </message>
    <message>
        <source>Auf/Zu</source>
        <translation>Открыть/закрыть</translation>
    </message>
    <message>
        <source>Ventil auf/zu</source>
        <translation>Клапан откр./закр.</translation>
    </message>
    <message>
        <source>Freigabe/Takt</source>
        <translation>Разрешение/такт</translation>
    </message>
    <message>
        <source>Restzeit Takt</source>
        <translation>Остаток такта</translation>
    </message>
    <message>
        <source>Restzeit Laufzeit</source>
        <translation>Остаток времени работы</translation>
    </message>
    <message>
        <source>Taktzeit auf ein</source>
        <translation>Такт открытия, импульс</translation>
    </message>
    <message>
        <source>Taktzeit auf aus</source>
        <translation>Такт открытия, пауза</translation>
    </message>
    <message>
        <source>Taktzeit zu ein</source>
        <translation>Такт закрытия, импульс</translation>
    </message>
    <message>
        <source>Taktzeit zu aus</source>
        <translation>Такт закрытия, пауза</translation>
    </message>
    <message>
        <source>Laufzeit gesamt</source>
        <translation>Общее время работы</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Energie_Aussenlicht</name>
    <message>
        <source>Betriebsart(0=AUTO,1=E,2=A)*</source>
        <translation>Режим работы(0=АВТО,1=вкл.,2=выкл.)*</translation>
    </message>
    <message>
        <source>Helligkeit Istwert</source>
        <translation>Фактическая яркость</translation>
    </message>
    <message>
        <source>Helligkeit Grenzwert</source>
        <translation>Предел яркости</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Freigabe Verbraucher</source>
        <translation>Разрешение потребителю</translation>
    </message>
    <message>
        <source>Helligkeit Hysterese +/-</source>
        <translation>Гистерезис яркости +/-</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Energie_Beschattung_Einfach</name>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Ступень</translation>
    </message>
    <message>
        <source>Windgeschwindigkeit</source>
        <translation>Скорость ветра</translation>
    </message>
    <message>
        <source>Azimut</source>
        <translation>Азимут</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Высота солнца</translation>
    </message>
    <message>
        <source>Grenzwert Azimut ein</source>
        <translation>Предел азимута вкл.</translation>
    </message>
    <message>
        <source>Grenzwert Elevation ein</source>
        <translation>Предел высоты вкл.</translation>
    </message>
    <message>
        <source>Grenzwert Azimut aus</source>
        <translation>Предел азимута выкл.</translation>
    </message>
    <message>
        <source>Grenzwert Elevation aus</source>
        <translation>Предел высоты выкл.</translation>
    </message>
    <message>
        <source>Korrektur S1</source>
        <translation>Коррекция S1</translation>
    </message>
    <message>
        <source>Korrektur S2</source>
        <translation>Коррекция S2</translation>
    </message>
    <message>
        <source>Korrektur S3</source>
        <translation>Коррекция S3</translation>
    </message>
    <message>
        <source>Pos Höhe Beschattung ein</source>
        <translation>Положение высоты при затенении</translation>
    </message>
    <message>
        <source>Pos Höhe Beschattung aus</source>
        <translation>Положение высоты без затенения</translation>
    </message>
    <message>
        <source>Pos Lamelle Beschattung aus</source>
        <translation>Положение ламелей без затенения</translation>
    </message>
    <message>
        <source>Soll Beschattung Höhe</source>
        <translation>Уставка высоты затенения</translation>
    </message>
    <message>
        <source>Soll Beschattung Lamelle</source>
        <translation>Уставка ламелей затенения</translation>
    </message>
    <message>
        <source>Windsicherheit aktiv (info)</source>
        <translation>Ветрозащита активна (инфо)</translation>
    </message>
    <message>
        <source>Automatik aktiv (info)</source>
        <translation>Автоматика активна (инфо)</translation>
    </message>
    <message>
        <source>Pos. Azimut Ok (info)</source>
        <translation>Азимут в норме (инфо)</translation>
    </message>
    <message>
        <source>Pos. Elevation Ok (info)</source>
        <translation>Высота в норме (инфо)</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Lamelle Breite</source>
        <translation>Ширина ламели</translation>
    </message>
    <message>
        <source>Lamelle Abstand</source>
        <translation>Шаг ламелей</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Резерв</translation>
    </message>
    <message>
        <source>Windsicherheit Grenzwert</source>
        <translation>Предел ветрозащиты</translation>
    </message>
    <message>
        <source>Windsicherheit Hysterese -</source>
        <translation>Гистерезис ветрозащиты -</translation>
    </message>
    <message>
        <source>Windsicherheit Zeit Rückstellung</source>
        <translation>Время сброса ветрозащиты</translation>
    </message>
    <message>
        <source>Zeit Nachstellung</source>
        <translation>Время подстройки</translation>
    </message>
    <message>
        <source>Aktion bei Beschattung aus</source>
        <translation>Действие при выключении затенения</translation>
    </message>
    <message>
        <source>Jalousie/Raffstore</source>
        <translation>Жалюзи</translation>
    </message>
    <message>
        <source>Rollo</source>
        <translation>Рольставни</translation>
    </message>
    <message>
        <source>Keine Aktion</source>
        <translation>Нет действия</translation>
    </message>
    <message>
        <source>Position anfahren</source>
        <translation>Перейти в положение</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Energie_Konstantlicht</name>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Betriebsart*</source>
        <translation>Режим работы*</translation>
    </message>
    <message>
        <source>Helligkeit Istwert*</source>
        <translation>Фактическая яркость*</translation>
    </message>
    <message>
        <source>Helligkeit Sollwert BA 1</source>
        <translation>Уставка яркости режим 1</translation>
    </message>
    <message>
        <source>Helligkeit Sollwert BA 2</source>
        <translation>Уставка яркости режим 2</translation>
    </message>
    <message>
        <source>Helligkeit Sollwert BA 3</source>
        <translation>Уставка яркости режим 3</translation>
    </message>
    <message>
        <source>Helligkeit Sollwert BA 4</source>
        <translation>Уставка яркости режим 4</translation>
    </message>
    <message>
        <source>Manuell Taster</source>
        <translation>Ручная кнопка</translation>
    </message>
    <message>
        <source>Manuell Sollwert</source>
        <translation>Ручная уставка</translation>
    </message>
    <message>
        <source>Manuell Zeit</source>
        <translation>Ручное время</translation>
    </message>
    <message>
        <source>Manuell aktiv</source>
        <translation>Ручной режим активен</translation>
    </message>
    <message>
        <source>Manuell Restzeit</source>
        <translation>Остаток ручного времени</translation>
    </message>
    <message>
        <source>Anzahl Gruppen</source>
        <translation>Количество групп</translation>
    </message>
    <message>
        <source>Verstärkung Faktor P</source>
        <translation>Коэффициент усиления P</translation>
    </message>
    <message>
        <source>Verstärkung Zeit I</source>
        <translation>Время интегрирования I</translation>
    </message>
    <message>
        <source>Hysterese +/-</source>
        <translation>Гистерезис +/-</translation>
    </message>
    <message>
        <source>Manuell Taster Typ</source>
        <translation>Тип ручной кнопки</translation>
    </message>
    <message>
        <source>Flanke 0/1</source>
        <translation>Фронт 0/1</translation>
    </message>
    <message>
        <source>Telegramm 1</source>
        <translation>Телеграмма 1</translation>
    </message>
    <message>
        <source>Telegramm 0</source>
        <translation>Телеграмма 0</translation>
    </message>
    <message>
        <source>Telegramm alle</source>
        <translation>Любая телеграмма</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Offset Ausgang</source>
        <translation>Смещение выхода</translation>
    </message>
    <message>
        <source>Wert Ausgang</source>
        <translation>Значение выхода</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
</context>
</TS>
