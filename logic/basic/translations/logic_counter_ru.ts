<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Counter_Avr_Gleitend</name>
    <message>
        <source>Durchschnitt OK</source>
        <translation>Среднее готово</translation>
    </message>
    <message>
        <source>Durchschnitt aktuell</source>
        <translation>Текущее среднее</translation>
    </message>
    <message>
        <source>Durchschnitt gesamt</source>
        <translation>Общее среднее</translation>
    </message>
    <message>
        <source>Messwerte Anzahl</source>
        <translation>Количество измерений</translation>
    </message>
    <message>
        <source>Messwerte Zeit</source>
        <translation>Время измерений</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Триггер</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Counter_CSV</name>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Количество входов</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Email Adresse</source>
        <translation>Адрес email</translation>
    </message>
    <message>
        <source>Email Betreff</source>
        <translation>Тема email</translation>
    </message>
    <message>
        <source>Email Senden</source>
        <translation>Отправка email</translation>
    </message>
    <message>
        <source>Email Text</source>
        <translation>Текст email</translation>
    </message>
    <message>
        <source>Email Wartezeit</source>
        <translation>Задержка email</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Kommazeichen</source>
        <translation>Десятичный знак</translation>
    </message>
    <message>
        <source>Max. Anzahl Rotation</source>
        <translation>Макс. число ротаций</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Ротация</translation>
    </message>
    <message>
        <source>Spaltenüberschriften
(Trennzeichen=&quot;;&quot;)</source>
        <translation>Заголовки столбцов
(разделитель=&quot;;&quot;)</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Триггер</translation>
    </message>
    <message>
        <source>Zahlenformat</source>
        <translation>Формат чисел</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Время</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Counter_Impuls</name>
    <message>
        <source>Fallende Flanke</source>
        <translation>Задний фронт</translation>
    </message>
    <message>
        <source>Flankenwechsel</source>
        <translation>Любой фронт</translation>
    </message>
    <message>
        <source>Inkrement</source>
        <translation>Приращение</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Steigende Flanke</source>
        <translation>Передний фронт</translation>
    </message>
    <message>
        <source>Telegramm</source>
        <translation>Телеграмма</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Триггер</translation>
    </message>
    <message>
        <source>Zählerstand</source>
        <translation>Показание счётчика</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Counter_KWH</name>
    <message>
        <source>Leistung P</source>
        <translation>Мощность P</translation>
    </message>
    <message>
        <source>Leistung in kWh</source>
        <translation>Энергия в кВт·ч</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Counter_STWMJ</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Jahr aktuell</source>
        <translation>Текущий год</translation>
    </message>
    <message>
        <source>Jahr vorher</source>
        <translation>Предыдущий год</translation>
    </message>
    <message>
        <source>Monat aktuell</source>
        <translation>Текущий месяц</translation>
    </message>
    <message>
        <source>Monat vorher</source>
        <translation>Предыдущий месяц</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Резерв</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stunde aktuell</source>
        <translation>Текущий час</translation>
    </message>
    <message>
        <source>Stunde vorher</source>
        <translation>Предыдущий час</translation>
    </message>
    <message>
        <source>Tag aktuell</source>
        <translation>Текущий день</translation>
    </message>
    <message>
        <source>Tag vorher</source>
        <translation>Предыдущий день</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Woche aktuell</source>
        <translation>Текущая неделя</translation>
    </message>
    <message>
        <source>Woche vorher</source>
        <translation>Предыдущая неделя</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Counter_UpDown</name>
    <message>
        <source>Ab</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Auf</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Auto Reset größer Maximum</source>
        <translation>Автосброс выше максимума</translation>
    </message>
    <message>
        <source>Auto Reset kleiner Minimum</source>
        <translation>Автосброс ниже минимума</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Maximum erreicht</source>
        <translation>Максимум достигнут</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Minimum erreicht</source>
        <translation>Минимум достигнут</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Wert aktuell</source>
        <translation>Текущее значение</translation>
    </message>
    <message>
        <source>Wert nach Reset</source>
        <translation>Значение после сброса</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Counter_Uptime</name>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Триггер</translation>
    </message>
    <message>
        <source>Zählerstand aktuell</source>
        <translation>Текущее показание</translation>
    </message>
    <message>
        <source>Zählerstand gesamt</source>
        <translation>Общее показание</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Math_Sun</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Aufgang/Untergang</source>
        <translation>Восход/закат</translation>
    </message>
    <message>
        <source>Ausgang Aufgang</source>
        <translation>Выход при восходе</translation>
    </message>
    <message>
        <source>Ausgang Untergang</source>
        <translation>Выход при закате</translation>
    </message>
    <message>
        <source>Azimut</source>
        <translation>Азимут</translation>
    </message>
    <message>
        <source>Breitengrad</source>
        <translation>Широта</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Längengrad</source>
        <translation>Долгота</translation>
    </message>
    <message>
        <source>Offset Aufgang</source>
        <translation>Смещение восхода</translation>
    </message>
    <message>
        <source>Offset Untergang</source>
        <translation>Смещение заката</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Zeit Aufgang h</source>
        <translation>Время восхода ч</translation>
    </message>
    <message>
        <source>Zeit Aufgang m</source>
        <translation>Время восхода мин</translation>
    </message>
    <message>
        <source>Zeit Untergang h</source>
        <translation>Время заката ч</translation>
    </message>
    <message>
        <source>Zeit Untergang m</source>
        <translation>Время заката мин</translation>
    </message>
    <message>
        <source>Zeitzone (1=AUT)</source>
        <translation>Часовой пояс (1=AUT)</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_TgmCheck</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_Timeserver</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
</context>
</TS>
